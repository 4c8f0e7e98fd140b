#include <iostream>
#include <string_view>

#include "ScriptDriver.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << script::Usage();
        return 0;
    }
    if (argc > 1) {
        std::cerr << "veldranox-script: takes no arguments but --help\n" << script::Usage();
        return 2;
    }
    std::ios::sync_with_stdio(false);
    script::ScriptDriver driver(std::cout, std::cerr);
    return driver.Run(std::cin);
}
