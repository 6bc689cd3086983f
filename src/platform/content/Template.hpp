#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/PackedObject.hpp"

namespace platform {

using Json = nlohmann::ordered_json;

/// An immutable object description (with children and components) that can be spawned.
struct TemplateDesc {
    std::string name;
    std::string file;
    Json object;          // fully merged with its base; objects started from this template merge with it
    PackedObject packed;  // what each copy is built from
};

/// A configured reference to a template; copying it shares the immutable description.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const TemplateDesc> desc) : desc_(std::move(desc)) {}
    bool isSet() const { return desc_ != nullptr; }
    const TemplateDesc& desc() const;
    std::string name() const { return desc_ ? desc_->name : std::string(); }
    bool operator==(const Template& o) const { return desc_ == o.desc_; }

private:
    std::shared_ptr<const TemplateDesc> desc_;
};

}  // namespace platform
