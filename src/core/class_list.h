// The classes of a definition file, parsed once and shared: every store of a run that loads the
// same definition file holds the same class list, with the integrity verdict given over the very
// text it was parsed from.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cvline.h"
#include "core/keywordvalue.h"
#include "core/textfile.h"

// A definition file's classes, never changed once built: the stores and the objects that share
// them read the classes' keyword layouts (whose lookup caches are their own business).
struct ClassList {
  std::vector<Objeto> classes;  // in file order
  NameIndex byName;             // class name -> position of its first class
  // By class, the default value of every slot of its layout (bobject.h's SlotDefaults): what the
  // objects of every store that holds this list read until a value is written. Made the first
  // time a store asks for a class's (BOC::ClassDefaults), then shared.
  mutable std::vector<std::shared_ptr<const std::vector<KeywordValue>>> slotDefaults;
};

// The definition files read while a run lasts, by path. A run of the engine opens one scope
// (RunScope) around everything it does; while it lives, a store that loads a definition file
// already read in the scope takes the classes read then, and the verdict on their text, instead
// of reading, judging and parsing the file again. Outside a scope (a test that loads a store by
// itself) every load reads its file. A path names one file for the life of a scope: a run never
// writes its definition file. A scope opened while another is open joins it: a process that runs
// many buildings with one library folder (the fuzz target of whole runs) opens one scope around
// them all, so that its runs share one reading of the definition file as they share the libraries.
class DefinitionFiles {
 public:
  // What a scope keeps of one file: its classes and, once a judge has looked at it, the verdict
  // on its text (kept until then, so that the verdict is on the text the classes came from).
  struct Entry {
    std::shared_ptr<const ClassList> classes;
    std::optional<bool> verdict;
    FileBytes unjudgedText;
  };

  class RunScope {
   public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    std::unique_ptr<DefinitionFiles> files_;
    DefinitionFiles* outer_;
  };

  // The files of the scope open now, or nullptr outside every scope.
  static DefinitionFiles* Current();

  // The entry of a path read in this scope, or nullptr.
  Entry* Find(const std::string& path);
  // Keeps the classes read from the path (with their text, until judged).
  Entry& Add(const std::string& path, std::shared_ptr<const ClassList> classes, FileBytes text);

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};
