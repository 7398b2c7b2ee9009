#pragma once

#include <string>

namespace scoop::sdk {

// The source of the level and the game mode that the default ad events carry.
class ILogParameterValueRetriever {
public:
    virtual ~ILogParameterValueRetriever() = default;
    virtual int LevelDisplay() const = 0;
    virtual std::string Mode() const = 0;
};

// Answers with the level and the mode last started, which the analytics service stores.
class DummyLogParameterValueRetriever : public ILogParameterValueRetriever {
public:
    int LevelDisplay() const override;
    std::string Mode() const override;
};

}  // namespace scoop::sdk
