#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/engine/Record.h"

namespace quillet {

// A record that is kept between runs as encrypted JSON: the part of Data<T> that does not depend on
// the record's type. A save writes a twin, "temp_" + SAVE_FILE, before the main file, and a load
// takes the one written last, so an interrupted save loses nothing. A file that holds a record of
// another kind counts as unreadable. Files that exist but that neither read are moved aside, as
// "unreadable_" + time + "_" + name, before anything can be saved over them. When saves fail, the
// player is told once.
class SavedRecord {
 public:
  struct SaveParams {
    bool AppBackground = false;
    std::string Path;  // the folder
  };

  DateTime Save_Time;
  int64_t Save_Time_Binary = 0;
  bool Saveable = true;
  bool FirstSave = false;  // false until the record has been saved once
  QUILLET_RECORD(SavedRecord, (), Save_Time_Binary, Saveable, FirstSave);

  SavedRecord() = default;
  explicit SavedRecord(bool saveable) : Saveable(saveable) {}
  SavedRecord(const SavedRecord& d) : Saveable(d.Saveable), FirstSave(d.FirstSave) {}
  virtual ~SavedRecord() = default;

  virtual std::string SAVE_FILE() const = 0;
  // The record as it would be saved now.
  virtual Json AsJson() const = 0;

  // Failures are reported, never thrown.
  void Save(bool appBackground = false) { _save(getSaveParams(appBackground)); }
  void DeleteFiles() const;
  bool CheckExists() const;
  bool CheckTempIsNewer(const std::string& filename, const std::string& filename_temp) const;

  // What probably led to a failure text of Rijndael; empty for any other text.
  static std::string LikelyCauses(std::string_view error);

 protected:
  using Pointer = std::shared_ptr<SavedRecord>;

  // These answer null when there is nothing readable.
  Pointer ReadNewest();
  Pointer ReadFile(const std::string& filename) const;
  Pointer ReadFileWithoutTime(const std::string& filename) const;

 private:
  struct Reading;

  virtual std::string_view KindName() const = 0;
  virtual std::string AsText() const = 0;
  virtual Pointer Parse(std::string_view json) const = 0;

  static SaveParams getSaveParams(bool appBackground);
  static void Failed(std::string_view reason);
  static void TellThatSavesFail();
  void _save(const SaveParams& parameters);
  std::string MainPath(const std::string& folder) const;
  std::string TwinPath(const std::string& folder) const;
  Pointer Decode(std::string_view bytes) const;
  Reading TryRead(const std::string& path, const Reading& other) const;
  Pointer Choose(const Reading& main, const Reading& twin) const;
  void KeepUnreadable(const std::string& folder) const;

  bool SaveLock = false;
  bool LoadLock = false;
};

}  // namespace quillet
