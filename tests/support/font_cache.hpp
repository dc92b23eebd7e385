#pragma once

// Include once in each test program that paints text: the font library keeps a cache for the life of the process,
// which the leak checker would otherwise report.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
