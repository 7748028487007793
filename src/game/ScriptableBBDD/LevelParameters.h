#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// One puzzle of a language's level table.
struct PuzzleParameters {
  int PuzzleID = 0;
  std::vector<std::string> WordsToFind;
  QUILLET_RECORD(PuzzleParameters, (), PuzzleID, WordsToFind);
};

// Where a level stands in the game.
struct LevelParameters_Template {
  int ID = 0;  // the level number; 0 for a replay level after the last one
  std::string SceneName = "Game";
  int ParentLevel = 0;  // its tile on the map
  QUILLET_RECORD(LevelParameters_Template, (), ID, SceneName, ParentLevel);
};

// A level and its words. Stored in the level session and in the level history.
struct LevelParameters : LevelParameters_Template {
  std::vector<std::string> _wordsToFind;
  std::optional<PuzzleParameters> _puzzleParams;
  QUILLET_RECORD(LevelParameters, (LevelParameters_Template), _wordsToFind, _puzzleParams);

  LevelParameters() = default;
  LevelParameters(int id, std::string sceneName, int parentLevel)
      : LevelParameters_Template{id, std::move(sceneName), parentLevel} {}
  LevelParameters(LevelParameters_Template level, PuzzleParameters puzzle)
      : LevelParameters_Template(std::move(level)), _puzzleParams(std::move(puzzle)) {}

  const std::vector<std::string>& WordsToFind() const {
    const bool fromPuzzle = _puzzleParams && !_puzzleParams->WordsToFind.empty();
    return fromPuzzle ? _puzzleParams->WordsToFind : _wordsToFind;
  }
  // The same level and words, with no puzzle attached.
  LevelParameters WithoutPuzzle() const {
    LevelParameters copy(ID, SceneName, ParentLevel);
    copy._wordsToFind = WordsToFind();
    return copy;
  }
};

}  // namespace quillet
