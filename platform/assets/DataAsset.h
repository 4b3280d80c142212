#pragma once
// DataAsset: an authored object of settings, loaded from "assets/data/**.json" by the AssetDatabase,
// which keeps one shared instance per path. Subclasses register their fields with GELATOWER_REFLECT.
//
// Lifecycle: the database reads the file's fields, then calls onEnable (build look-up maps from authored
// arrays here); onDisable runs when the asset is unloaded.
//
// JSON text: toJson() writes the saved fields (public ones and private ones marked persisted) as one JSON
// object, members in declaration order with base-class fields first, no white space. applyJson() sets the
// saved fields named by the text's members; members that name no saved field are ignored and fields
// without a member keep their value.
//
// Data assets are held by shared pointers (the database makes them so), and an asset may hand itself on
// as one: shared_from_this() (std::bad_weak_ptr for an asset that no shared pointer holds).

#include <memory>
#include <string>
#include <string_view>

#include "platform/reflection/FieldValue.h"

namespace platform {

class TypeInfo;

class DataAsset : public std::enable_shared_from_this<DataAsset> {
  public:
    DataAsset() = default;
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    // The path the asset was loaded from ("data/Levels/Level1.json"); empty for assets made in code.
    const std::string& assetPath() const { return path_; }
    // The registered class; throws std::logic_error for an unregistered class.
    const TypeInfo& type() const;

    std::string toJson() const;
    // Throws ContentError for text that is not a JSON object or a member of the wrong type; the asset is
    // unchanged then.
    void applyJson(std::string_view text);

    // A saved field's value. An unknown name throws std::logic_error "[DataAsset::getField] ...".
    FieldValue getField(std::string_view name) const;
    // Throws std::logic_error for an unknown name or a value of the wrong kind; ContentError for a Json
    // value that does not read.
    void setField(std::string_view name, const FieldValue& value);

  protected:
    virtual void onEnable() {}
    virtual void onDisable() {}

  private:
    friend class AssetDatabase;
    std::string path_;
};

}  // namespace platform
