#pragma once
// Configuration assets: shared records with editor-set values, loaded once per run from
// data/assets/*.json and shared by every level (remote overrides change them in memory).

#include "platform/core/Object.h"

#include <string>

namespace engine {

class Asset : public Object {
public:
    // Called once after all assets of the run have their fields set.
    virtual void OnLoaded() {}
    // The registered type name; set by the asset database when it creates the asset.
    const std::string& typeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

private:
    std::string typeName_;
};

} // namespace engine
