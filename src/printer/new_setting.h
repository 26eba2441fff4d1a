#pragma once

#include <memory>

#include "core/errors.h"

namespace zav::ornivex::printer {

/// Loads a settings object that was just made with `new (std::nothrow)`, and passes it on. Any failure deletes it and
/// leaves as a CPrintException.
template <class Setting>
Setting* LoadNewSetting(Setting* made) {
    std::unique_ptr<Setting> setting{made};
    Require(setting != nullptr, prnOutOfMemory);
    try {
        setting->Update();
    } catch (const CPrintException&) {
        throw;
    } catch (...) {
        throw CPrintException{prnUnknownError};
    }
    return setting.release();
}

}  // namespace zav::ornivex::printer
