/*
 * Starts the program, clicks through to Form2 and throws if it is missing, since Model()
 * dereferences that window.
 */
#include "support/OpenSheet.h"

#include <stdexcept>

#include "forms/Form1.h"

namespace bench {

OpenSheet::OpenSheet() {
    program_.Start();
    program_.Click(forms::form1::Id("Command1"));
    if (!program_.Window(model::WindowId::Form2)) throw std::logic_error("the sheet did not open");
}

}  // namespace bench
