#pragma once
// BaseMigration: base of every migration step, a component on the root object of the migration holder
// template. A concrete step is registered for reflection under its version name, a capital "V" followed by
// the three-digit data version it brings the data to:
//
//   class V101 : public Morv::BaseMigration {
//     public:
//       std::string migration(const std::string& json, const std::string& fileName) override;
//   };
//   GELATOWER_REFLECT(V101, Morv::BaseMigration) {}
//
// The registered name drives which steps run and in which order (DBMigrationManager).

#include <string>

#include "framework/data/IMigration.h"
#include "platform/core/Component.h"
#include "platform/reflection/FieldValue.h"

namespace Morv {

class BaseMigration : public platform::Component, public IMigration {
  public:
    // The name of the step's scene object.
    virtual std::string toString() const;
    // 1 when this step's version number is greater than `other`'s, -1 when smaller, 0 when equal
    // (MigrationVersion::compare of the two version names).
    virtual int compareTo(const BaseMigration& other) const;
    // Throws std::logic_error: every concrete step overrides it.
    std::string migration(const std::string& json, const std::string& fileName) override;

    // The step's registered class name ("V101").
    std::string versionName() const;

    // A dynamically typed value as a number: nothing (or JSON null) gives 0, numbers convert, text is read
    // as a decimal number (blanks around it allowed). Throws std::invalid_argument for anything else.
    static double ToDouble(const platform::FieldValue& value);
};

}  // namespace Morv
