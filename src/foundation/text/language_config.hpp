#pragma once

#include <memory>

#include "engine/core/resources.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// An optional table of texts by key and device language, apart from the game's translations.
class LanguageConfig : public SingleInstance<LanguageConfig> {
public:
    static LanguageConfig& getInstance();

    void Start() override { LoadLanguage(); }
    // Without the table it logs an error and has no texts.
    void LoadLanguage();
    // Empty when the table has no such text.
    std::string FindTextByLanguage(const std::string& key);

private:
    std::shared_ptr<const Json> jLanguage;
};

}  // namespace scoop
