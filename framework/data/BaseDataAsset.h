#pragma once
// BaseDataAsset: base of every data asset that the save database can list for saving. It has no fields;
// its saved fields are those its subclasses register (public ones and private ones marked persisted).
//
// Field access by name: asset["level"] reads the saved field "level" as a dynamically typed value, and
// asset["level"] = 3 writes it. A name that matches no saved field throws std::logic_error.

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflection/FieldValue.h"

namespace Morv {

class BaseDataAsset : public platform::DataAsset {
  public:
    // Defined in BaseDataAsset.cpp, so that every subclass links in the registration there.
    ~BaseDataAsset() override;

    // One field of an asset, by name: reads and writes go straight to the asset.
    class Field {
      public:
        Field(BaseDataAsset& asset, std::string_view name) : asset_(asset), name_(name) {}
        operator platform::FieldValue() const { return asset_.getField(name_); }
        Field& operator=(const platform::FieldValue& value) {
            asset_.setField(name_, value);
            return *this;
        }

      private:
        BaseDataAsset& asset_;
        std::string name_;
    };

    Field operator[](std::string_view name) { return Field(*this, name); }
    platform::FieldValue operator[](std::string_view name) const { return getField(name); }

    // Hooks that do nothing here.
    virtual void load() {}
    virtual void save() {}
    // Puts the fields back to their start values; nothing here.
    virtual void reset() {}

    // The registered class name, namespace-qualified with "." ("DataSO", "Morv.Settings"): the first part
    // of the asset's save file name.
    std::string className() const;

  protected:
    BaseDataAsset() = default;
};

}  // namespace Morv
