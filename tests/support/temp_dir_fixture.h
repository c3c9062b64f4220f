// A test fixture whose tests each get a folder of their own.
#pragma once

#include <gtest/gtest.h>

#include "support/temp_dir.h"

class TempDirFixture : public testing::Test {
protected:
    TempDir dir;
};
