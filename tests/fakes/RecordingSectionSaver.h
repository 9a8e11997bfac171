// A settings saver that only records which sections were asked for.
#pragma once

#include "common/IniSectionSaver.h"

#include <vector>

struct RecordingSectionSaver final : IniSectionSaver {
    std::vector<std::int32_t> masks;
    int pIniFile_SaveSections(std::int32_t mask) override
    {
        masks.push_back(mask);
        return 0;
    }
};
