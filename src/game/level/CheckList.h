#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet {

struct GCCheckListItem;
using GCCheckList = std::vector<GCCheckListItem>;

// What a check of the level's start is given. A copy may be kept for as long as the check takes.
struct GCCheckParameters {
  int LevelID = 0;
  std::function<void(bool happened, int id)> Callback;
  int ID = 0;  // the item's place in the list
  std::shared_ptr<const GCCheckList> CheckList;
  bool IsGameSceneStarted = false;  // the level is being resumed

  // Every check must do this once, now or later: the level stays blocked until it has.
  void Report(bool happened) const {
    if (const auto callback = Callback) callback(happened, ID);
  }
};

using GCCheckListDelegate = std::function<void(GCCheckParameters)>;

// One of the things that may be shown, one after the other, before a level can be played.
struct GCCheckListItem {
  std::string Name;
  GCCheckListDelegate Checker;
  std::vector<std::string> AvoidOtherChecks;  // it is skipped when one of these has happened
  bool Happened = false;
  bool Checked = false;

  bool PassCheckOthers(const GCCheckList& list) const;
};

}  // namespace quillet
