// Test fixtures for the machine: a fresh headless host on a script given as
// text, and a clean screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless_host.h"
#include "platform/machine.h"

// Installs a headless host on `script`; fails the test on a script error.
inline void run_script(const std::string& script)
{
    std::string error;
    auto host = plat::make_headless_host_from_text(script, "test", error);
    ASSERT_TRUE(host) << error;
    plat::set_host(std::move(host));
}

// The graphics screen opened and the text screen blank.
inline void fresh_screens()
{
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    dos::cleartext();
}

// One text line of the machine, as its bytes, trailing blanks cut.
inline std::string text_line(int line)
{
    std::string bytes;
    for (const plat::TextCell& c : plat::machine().text[line])
        bytes += static_cast<char>(c.byte);
    return bytes.erase(bytes.find_last_not_of(' ') + 1);
}
