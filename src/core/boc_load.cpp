// Loading a building input file: the definition file, the input lines, and the reader's stages
// that classify the lines, assemble and check the objects, fill defaults and resolve codes and
// references, with the listing and error files written after each stage that leaves a diagnostic.
#include <cstdint>
#include <string>

#include "core/boc.h"
#include "core/runlog.h"
#include "core/runstop.h"
#include "core/textfile.h"
#include "core/auxiliar.h"

namespace {

// Output names replace the last four characters of the input name (its ".inp").
constexpr size_t kExtensionLength = 4;

// Lines are held with 32-bit positions.
constexpr size_t kLongestLine = UINT32_MAX - 1;

}  // namespace

void BOC::Init(const std::string& inputPath, const std::string& definitionPath, const DefinitionJudge& judge) {
  diagnostics_.Init();
  original_ = false;
  TakeDefinitions(definitionPath, &judge, /*logStage=*/true);

  SendLog("  Reading Input file...");
  if (inputPath.size() < kExtensionLength) {
    StopRun("\nERROR: The input file name \"" + inputPath +
            "\" is too short: its listing and error files are named by replacing its last four characters "
            "(the \".inp\")\n");
  }
  auto text = std::make_shared<std::string>();
  assure(ReadFileBytes(inputPath, *text), inputPath);
  inputTexts_.push_back(text);
  ForEachLine(std::string_view(*text), [&](std::string_view line) {
    if (line.size() >= kLongestLine) {
      StopRun("\nERROR: Line " + std::to_string(lines_.size() + 1) + " of " + inputPath + " is too long\n");
    }
    lines_.push_back(SLINE::Viewing(line));
  });
  inputPath_ = inputPath;
  const std::string stem = inputPath.substr(0, inputPath.size() - kExtensionLength);
  listingFile_ = stem + ".bdl";
  errorFile_ = stem + ".err";
  SendLog(" OK\n");

  SendLog("  Processing Input file...\n");
  InpProceso();
  SendLog("  OK!\n");
}

void BOC::CheckStage() {
  if (diagnostics_.Empty()) return;
  diagnostics_.AddEWC();
  BDL();
}

void BOC::InpProceso() {
  auto syntaxError = [this](size_t line) {
    Serror e;
    e.Init(0, -1, 1, static_cast<int>(line));
    diagnostics_.errors.push_back(std::move(e));
  };
  const size_t n = lines_.size();

  // Comments, then library entries.
  for (size_t i = 0; i < n; ++i) {
    lines_[i].pComments();
    if (lines_[i].status == -1) syntaxError(i);
  }
  for (size_t i = 0; i < n; ++i) {
    SLINE& l = lines_[i];
    if (l.kind != kContent && l.kind != kContentWithComment) continue;
    l.pLibrary();
    if (l.status == -1) syntaxError(i);
  }

  // Roles: the first content line of the file and the first after each end line open an object.
  bool expectHeader = true;
  for (size_t i = 0; i < n; ++i) {
    SLINE& l = lines_[i];
    if (l.kind == kBlankOrComment || l.kind == kLibraryEntry || l.kind == kSyntaxError) continue;
    if (expectHeader) {
      l.kind = kHeader;
      expectHeader = false;
    } else if (l.ObjEnd()) {
      l.kind = kEnd;
      expectHeader = true;
    } else {
      l.kind = kKeyword;
    }
  }

  // Headers, then keyword lines with the continuation lines of their lists.
  for (size_t i = 0; i < n; ++i) {
    if (lines_[i].kind != kHeader) continue;
    lines_[i].pObj();
    if (lines_[i].status == -1) syntaxError(i);
  }
  for (size_t i = 0; i < n; ++i) {
    SLINE& keywordLine = lines_[i];
    if (keywordLine.kind != kKeyword) continue;
    bool continues = keywordLine.pKey();
    if (keywordLine.status == -1) syntaxError(i);
    while (continues && i + 1 < n && lines_[i + 1].kind == kKeyword) {
      SLINE& next = lines_[++i];
      continues = next.cKey();
      if (next.status == -1) syntaxError(i);
      keywordLine.AppendToValue(next.Value());
    }
  }
  CheckStage();

  SendLog("    Adding Objects...");
  AddObj();
  SendLog(" OK\n");
  CheckStage();

  Require();
  CheckStage();

  SendLog("\n    Assigning Default values to keywords...");
  Fill();
  SendLog(" OK\n");
  CheckStage();

  SendLog("\n    Checking Code Keywords...");
  CODREFid();
  SendLog(" OK\n");

  SendLog("    Writing BDL...");
  BDL();
  SendLog(" OK\n");
}

void BOC::AddObj() {
  int count = 0;
  const size_t n = lines_.size();
  // The input file's bytes, which the lines view: the objects' source lines keep positions in them.
  const std::shared_ptr<const std::string> none;
  const std::shared_ptr<const std::string>& input = inputTexts_.empty() ? none : inputTexts_.back();
  for (size_t i = 0; i < n; ++i) {
    const SLINE& header = lines_[i];
    if (header.kind != kHeader) continue;
    auto found = classList_->byName.find(header.ClassName());
    if (found == classList_->byName.end()) {
      // No object is built; its keyword lines are passed over without further diagnostics.
      Serror e;
      e.Init(1, -3, 1, static_cast<int>(i));
      diagnostics_.errors.push_back(std::move(e));
      continue;
    }
    const int classPos = found->second;
    const Objeto& cls = classList_->classes[static_cast<size_t>(classPos)];
    BObject object;
    object.Reset();
    object.name = header.ObjectName();
    object.SetClassName(header.ClassName());
    object.classNumber = cls.number;
    object.Bind(cls.Layout());
    // Room for the object's lines at once, so that keeping them costs no growth step by step.
    object.sourceLines.ShareText(input);
    const ObjectLines extent = LinesOfObject(i, input.get());
    object.sourceLines.reserve(extent.lines, extent.textBytes);
    object.sourceLines.push_back(header);
    AddKey(object, i, classPos, extent.keywordLines);
    object.sourceLines.shrink_to_fit();
    AddObject(std::move(object));
    if (++count > kObjectsPerMark) {
      SendLog(".");
      count = 0;
    }
  }
}

BOC::ObjectLines BOC::LinesOfObject(size_t header, const std::string* shared) const {
  ObjectLines extent{0, 1, SourceLines::PackedSize(lines_[header], shared)};
  for (size_t ahead = header + 1; ahead < lines_.size(); ++ahead) {
    const SLINE& l = lines_[ahead];
    if (l.kind == kKeyword) ++extent.keywordLines;
    else if (l.kind != kContinuation && l.kind != kBlankOrComment) break;
    ++extent.lines;
    extent.textBytes += SourceLines::PackedSize(l, shared);
  }
  return extent;
}

void BOC::AddKey(BObject& object, size_t& line, int classPos, size_t keywordLines) {
  const Objeto& cls = classList_->classes[static_cast<size_t>(classPos)];
  // The object is bound to its class's layout: a keyword's slot, found once, leads to its
  // definitions and to the place of its value.
  const KeywordLayout& layout = *cls.Layout();
  static const std::vector<int> kNone;
  object.ReserveValues(keywordLines);
  while (line + 1 < lines_.size()) {
    const SLINE& l = lines_[line + 1];
    if (l.kind == kKeyword) {
      const int slot = layout.Slot(l.Keyword());
      const std::vector<int>& definitions = slot >= 0 ? layout.definitionsOf[static_cast<size_t>(slot)] : kNone;
      for (int d : definitions) {
        const Propiedad& definition = cls.keywords[static_cast<size_t>(d)];
        KeywordValue value;
        value.Init(definition.valueType, l.Value());
        ComKey(object, value, static_cast<int>(line + 1), classPos, d);
        // A number that goes on after its leading number ("0,18", "12abc") is read as that
        // number; the listing says so on its line.
        if (!NumberTextReadWhole(definition.valueType, l.Value())) {
          Swarn w;
          w.Init(1, -1, 0, static_cast<int>(line + 1));
          w.message = "Number text not read whole";
          diagnostics_.warnings.push_back(std::move(w));
        }
        value.id = definition.number;
        // A keyword given twice keeps its first value; the second is tested all the same.
        object.InsertAt(slot, std::move(value));
      }
      if (definitions.empty()) {
        Serror e;
        e.Init(1, -4, 1, static_cast<int>(line + 1));
        diagnostics_.errors.push_back(std::move(e));
      }
    } else if (l.kind != kContinuation && l.kind != kBlankOrComment) {
      return;  // the end line, or a library entry, closes the object's keywords
    }
    object.sourceLines.push_back(l);
    ++line;
  }
}
