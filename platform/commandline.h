#pragma once

// The programs take no command line. The toolkit is given the program's name alone, so none of its
// own options (a style sheet, mirrored windows, another platform) reaches the windows; the display
// and the platform still come from the environment. Lives as long as the application object,
// which keeps the count and the list it was given.
struct NameOnlyArguments {
    NameOnlyArguments(int argc, char** argv)
        : count(argc > 0 ? 1 : 0), values{argc > 0 ? argv[0] : nullptr, nullptr} {}
    int count;
    char* values[2];
};
