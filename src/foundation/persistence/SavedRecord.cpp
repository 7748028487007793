#include "foundation/persistence/SavedRecord.h"

#include "BuildSettings.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/device/Toast.h"
#include "foundation/persistence/Rijndael.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/DeviceLibrary.h"
#include "platform/services/Files.h"

namespace quillet {

namespace {

constexpr std::string_view JSON_ENCRYPTED_KEY = BuildSettings::kSaveKey;

// Whether the player has been told that saves fail, since the last one that did not.
PerRun<bool> toldOfFailingSaves{false};

// Holds a re-entrance guard up for a scope.
class Lock {
 public:
  explicit Lock(bool& flag) : flag_(flag) { flag_ = true; }
  ~Lock() { flag_ = false; }

 private:
  bool& flag_;
};

std::string StoragePermissions() {
  try {
    if (!Service<DeviceLibrary>().CanReadExternalStorage()) return {};
    return "Permisos actuales de escritura:\nandroid.permission.READ_EXTERNAL_STORAGE\n";
  } catch (const std::exception&) {
    return {};
  }
}

// In the reports, "default" is the main file and "backup" its twin.
std::string Cause(std::string_view file, std::string_view error) {
  const std::string cause = SavedRecord::LikelyCauses(error);
  return cause.empty() ? "" : fmt::format(" {}-cause: {}", file, cause);
}

std::string ErrorAndCause(std::string_view file, std::string_view error) {
  return error.empty() ? "" : fmt::format(" {}-error: {}.{}", file, error, Cause(file, error));
}

}  // namespace

// What one of the two files held. A missing file has neither a record nor an error.
struct SavedRecord::Reading {
  std::string bytes;
  Pointer record;
  std::string error;
};

SavedRecord::SaveParams SavedRecord::getSaveParams(bool appBackground) {
  return {appBackground, Service<Files>().DataFolder()};
}

std::string SavedRecord::MainPath(const std::string& folder) const {
  return folder + "/" + SAVE_FILE();
}

std::string SavedRecord::TwinPath(const std::string& folder) const {
  return folder + "/temp_" + SAVE_FILE();
}

void SavedRecord::_save(const SaveParams& parameters) {
  if (SaveLock || !Saveable) return;
  const Lock lock(SaveLock);
  Save_Time = DateTime::Now();
  Save_Time_Binary = Save_Time.ToBinary();
  FirstSave = true;

  std::optional<std::string> bytes;
  try {
    bytes = Rijndael::Encrypt(AsText(), JSON_ENCRYPTED_KEY);
    if (!bytes) throw std::runtime_error("The record could not be encrypted.");
  } catch (const std::exception& failure) {
    return Failed(failure.what());
  }
  // The main file is written only once the twin holds the same bytes.
  const std::string twin = TwinPath(parameters.Path);
  const std::string main = MainPath(parameters.Path);
  Service<Files>().InTurn(
      {twin, main},
      [twin, main, bytes = std::move(*bytes)](Files& now) {
        now.Write(twin, bytes);
        try {
          now.Write(main, bytes);
        } catch (const FileError&) {
          // Nothing is lost: the next load finds the newer record in the twin.
        }
      },
      [](const std::string& failure) {
        if (!failure.empty()) return Failed(failure);
        toldOfFailingSaves = false;
      });
}

void SavedRecord::Failed(std::string_view reason) {
  Trace::LogErrorFormat("DATA: Save Failed!, reason: {}", reason);
  TellThatSavesFail();
}

// Once, however many saves fail after it: the game goes on, and the next save that works catches
// up.
void SavedRecord::TellThatSavesFail() {
  if (std::exchange(*toldOfFailingSaves, true)) return;
  Toast::ShowToast(Localization::TranslateNoError("<SAVE_FAILED>"));
}

void SavedRecord::DeleteFiles() const {
  Files& files = Service<Files>();
  files.Remove(TwinPath(files.DataFolder()));
  files.Remove(MainPath(files.DataFolder()));
}

bool SavedRecord::CheckExists() const {
  const Files& files = Service<Files>();
  return files.Exists(MainPath(files.DataFolder())) || files.Exists(TwinPath(files.DataFolder()));
}

SavedRecord::Pointer SavedRecord::ReadNewest() {
  if (LoadLock) return nullptr;
  const Lock lock(LoadLock);
  const std::string folder = Service<Files>().DataFolder();
  const Reading main = TryRead(MainPath(folder), {});
  const Reading twin = TryRead(TwinPath(folder), main);
  Pointer chosen = Choose(main, twin);
  if (!chosen && !(main.error.empty() && twin.error.empty())) KeepUnreadable(folder);
  return chosen;
}

// The caller saves a fresh record at once. A read that failed only for now, or a build with another
// key, must not cost the player what the files hold.
void SavedRecord::KeepUnreadable(const std::string& folder) const {
  const std::string stamp = DateTime::Now().Format("yyyyMMddHHmmss");
  for (const std::string& name : {SAVE_FILE(), "temp_" + SAVE_FILE()}) {
    const std::string path = folder + "/" + name;
    if (!Service<Files>().Exists(path)) continue;
    const std::string kept = fmt::format("{}/unreadable_{}_{}", folder, stamp, name);
    try {
      Service<Files>().Move(path, kept);
      Log::Warning(fmt::format("DATA: {} could not be read and is kept as {}", path, kept));
    } catch (const FileError& failure) {
      Log::Error(fmt::format("DATA: {} could not be kept: {}", path, failure.what()));
    }
  }
}

SavedRecord::Reading SavedRecord::TryRead(const std::string& path, const Reading& other) const {
  Reading reading;
  try {
    if (!Service<Files>().Exists(path)) return reading;
    reading.bytes = Service<Files>().Read(path);
    // The two files are nearly always alike, and parsing is most of a load's work.
    const bool alike = other.record && reading.bytes == other.bytes;
    reading.record = alike ? other.record : Decode(reading.bytes);
  } catch (const std::exception& failure) {
    reading.error = failure.what();
  }
  return reading;
}

SavedRecord::Pointer SavedRecord::Decode(std::string_view bytes) const {
  const Pointer record = Parse(Rijndael::Decrypt(bytes, JSON_ENCRYPTED_KEY));
  record->Save_Time = DateTime::FromBinary(record->Save_Time_Binary);
  return record;
}

// The twin is written first, and the main file only ever from the same bytes. So when both read
// but differ, the last save did not reach the main file, and the twin is the later one, whatever
// the clock said when they were saved.
SavedRecord::Pointer SavedRecord::Choose(const Reading& main, const Reading& twin) const {
  if (main.record) {
    const bool twinIsLater = twin.record && twin.bytes != main.bytes;
    return twinIsLater ? twin.record : main.record;
  }
  if (twin.record && !main.error.empty()) {
    Trace::LogErrorFormat(
        "DATA: Warning en la carga de datos de: {}. la carga del Default falló, pero el backup "
        "salió bien. default-error: {}{}",
        KindName(), main.error, Cause("default", main.error));
  } else if (!main.error.empty() || !twin.error.empty()) {
    const bool grave = Strings::EqualIgnoringCase(KindName(), "profile");
    Trace::LogErrorFormat("{}{} Falló la carga de default y backup. Errores =>{}{}",
                          grave ? "DATA: GRAVE! PERDIDA DE DATOS? " : "DATA: ", KindName(),
                          ErrorAndCause("default", main.error),
                          ErrorAndCause("backup", twin.error));
  }
  return twin.record;
}

std::string SavedRecord::LikelyCauses(std::string_view error) {
  if (error == Rijndael::kBadLength) return "El archivo ha sido modificado";
  if (error == Rijndael::kNoKey) return "La clave de encriptado estaba vacía";
  if (error == Rijndael::kNoBytes) {
    return "Archivo estaba vacío, no se puede leer o no tiene permisos." + StoragePermissions();
  }
  if (error == Rijndael::kBadPadding) {
    return "No se puede desencriptar: la clave de encriptado ha cambiado?";
  }
  return {};
}

SavedRecord::Pointer SavedRecord::ReadFile(const std::string& filename) const {
  const std::string bytes = Service<Files>().Read(filename);
  try {
    return Decode(bytes);
  } catch (const std::exception& failure) {
    Trace::LogErrorFormat("DATA: Load Failed!, reason: {}", failure.what());
    return nullptr;
  }
}

SavedRecord::Pointer SavedRecord::ReadFileWithoutTime(const std::string& filename) const {
  try {
    return Parse(Rijndael::Decrypt(Service<Files>().Read(filename), JSON_ENCRYPTED_KEY));
  } catch (const JsonError& failure) {
    Trace::LogFormat("FailedFailed: CastFromJson: {}", failure.what());
  } catch (const std::exception& failure) {
    Trace::LogErrorFormat("LoadFailed: Decrypting: {} @ -> {}", failure.what(), filename);
  }
  return nullptr;
}

bool SavedRecord::CheckTempIsNewer(const std::string& filename,
                                   const std::string& filename_temp) const {
  if (!Service<Files>().Exists(filename) || !Service<Files>().Exists(filename_temp)) return false;
  try {
    const Pointer twin = ReadFile(filename_temp);
    const Pointer main = ReadFile(filename);
    return twin && main && twin->Save_Time > main->Save_Time;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace quillet
