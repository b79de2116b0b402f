#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "services/country/system_language.h"

// The player's country, from the build's lookup server or else from the system's language. A lookup that fails,
// or whose reply is not the expected JSON, changes nothing; a build without the address makes none.
class LocalizationByIPAddress : public Component {
 public:
  static LocalizationByIPAddress& Instance();

  void CheckLocalization();
  // The same, answered in a later frame with Country(), or with nothing after a reply that cannot be read.
  void AsyncCheckLocalization(const Entity* owner, std::function<void(std::optional<SystemLanguage>)> onDone);

  // Vietnamese or Unknown: no other country is told apart.
  SystemLanguage Country() const { return _country; }
  bool IsVietnamese() const { return _country == SystemLanguage::Vietnamese; }
  std::string CountryCode() const;

 private:
  void OnCreate() override;
  bool Read(const std::string& reply);

  SystemLanguage _country = SystemLanguage::Unknown;
  std::string _countryCode;

  FIELDS(LocalizationByIPAddress, kInspectOnly, _country, _countryCode)
};
