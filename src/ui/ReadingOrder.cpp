#include "ui/ReadingOrder.h"

#include <array>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "rules/attributes/AttributeRow.h"
#include "rules/magic/MagicGrid.h"

namespace ui {

namespace {

constexpr std::array kForm1Order{forms::form1::Id("Option1"), forms::form1::Id("Option2"),
                                 forms::form1::Id("Option3"), forms::form1::Id("Command1"),
                                 forms::form1::Id("Command2")};

std::vector<model::ControlId> Form2Order() {
    using forms::form2::Id;
    std::vector<model::ControlId> order{Id("Option1"), Id("Option2"), Id("Option3"),
                                        Id("Option4"), Id("Option5"), Id("Option6"),
                                        Id("Option7"), Id("Option8"), Id("Command1")};
    // Each row as it reads, from left to right: minus, then plus.
    for (const auto& row : rules::attributes::kAttributeRows) {
        order.push_back(row.minus);
        order.push_back(row.plus);
    }
    order.push_back(Id("Command13"));
    order.insert(order.end(), rules::magic::kBoxes.begin(), rules::magic::kBoxes.end());
    // The dice first, raising then lowering, as their two rows of buttons read; then the
    // answer on the panel's right.
    for (const auto name : {Id("Command17"), Id("Command19"), Id("Command21"), Id("Command18"),
                            Id("Command20"), Id("Command22"), Id("Command23"), Id("Command27"),
                            Id("Command15")}) {
        order.push_back(name);
    }
    // Never shown, so never visited; kept in the chain so that it holds every button.
    for (const auto name : {Id("Command14"), Id("Command16"), Id("Command24"), Id("Command26"),
                            Id("Command28")}) {
        order.push_back(name);
    }
    return order;
}

}  // namespace

std::vector<model::ControlId> ReadingOrder(const model::FormModel& window) {
    if (window.Window().Name() == forms::form1::kWindow.name) {
        return {kForm1Order.begin(), kForm1Order.end()};
    }
    if (window.Window().Name() == forms::form2::kWindow.name) return Form2Order();
    return {};
}

}  // namespace ui
