#pragma once

#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/Record.h"

namespace quillet {

class OstrelInitializer;

// Names a module's build switch. Nothing reads it while the game runs.
struct OstrelScriptingSymbol {
  std::string _symbol;
  bool _startEnabled = true;

  QUILLET_RECORD(OstrelScriptingSymbol, (), _symbol, _startEnabled);
};

// The loader's entry for one module, from its settings record or from the module itself.
struct OstrelLinker {
  enum class InitType {
    Initialize,
    NoInitialization,  // never started, and ready for whoever depends on it
    Initialize_SDK,    // no two of these start at the same time
  };
  BOOST_DESCRIBE_NESTED_ENUM(InitType, Initialize, NoInitialization, Initialize_SDK)

  OstrelInitializer* initializer = nullptr;  // owned by the registry
  InitType initType = InitType::Initialize;
  int order = 0;
  bool required = false;
  std::string ostrelName;
  std::string ostrelVersion = "??";
  bool active = true;
  int64_t updatedAt = 0;
  bool outdated = false;
  std::vector<OstrelScriptingSymbol> _scriptingSymbols;
  bool _hasWarnings = false;
  std::vector<std::string> _dependencies;  // module names, or "Requireds"

  std::string OstrelName() const { return ostrelName.empty() ? "0.0" : ostrelName; }
  DateTime UpdatedAt() const { return DateTime::FromBinary(updatedAt); }
  bool IsSDK() const { return initType == InitType::Initialize_SDK; }
  bool NeedsInitialization() const { return initType != InitType::NoInitialization; }

  QUILLET_RECORD(OstrelLinker, (), initType, order, required, ostrelName, ostrelVersion, active,
                 updatedAt, outdated, _scriptingSymbols, _hasWarnings, _dependencies);
};

}  // namespace quillet
