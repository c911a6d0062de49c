/*
 * Turns a name or a path into loaded data: the index gives the files, Build runs the reader for a
 * file's kind, and the outcome goes to the resources or a scene. The public loads run inside
 * Collect, which points current_ at the result that Report adds to, so loads set off on the way
 * report there too. Template and asset files pass through LoadFile, whose states_ stops repeats
 * and cycles; scene files go straight to Build and are built anew on each call.
 */
#include "engine/data/DataLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/AssetFileReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneFileReader.h"
#include "engine/data/TemplateFileReader.h"

namespace engine {

DataLoader::DataLoader(std::filesystem::path root, Resources& resources)
    : index_(std::move(root)), resources_(resources) {}

DataLoader::~DataLoader() {
  // The function handed to the resources captures this loader, so it is taken back before the
  // loader goes.
  if (installed_) resources_.SetLoader(nullptr);
}

void DataLoader::Install() {
  installed_ = true;
  resources_.SetLoader(AsLoader());
}

Resources::Loader DataLoader::AsLoader() {
  return [this](Resources&, std::string_view name) { return OnDemand(name); };
}

const DataIndex& DataLoader::Index() {
  // Finishes a scan that IndexNextFile began in steps as well as one not yet begun.
  while (IndexNextFile()) {
  }
  return index_;
}

bool DataLoader::IndexNextFile() {
  if (scanned_) return false;
  if (!walked_) {
    index_.Walk();
    walked_ = true;
    return true;
  }
  if (index_.ReadNext()) return true;
  scanned_ = true;
  return false;
}

template <class Work>
LoadResult DataLoader::Collect(Work&& work) {
  LoadResult result;
  LoadResult* outer = current_;
  current_ = &result;
  work();
  // Collect calls nest: the outer result is put back before Report, so that the inner errors reach
  // it as well as the inner caller.
  current_ = outer;
  if (outer) Report(result.errors);
  return result;
}

LoadResult DataLoader::Load(std::string_view name) {
  return Collect([&] { LoadNamed(name, true); });
}

LoadResult DataLoader::LoadScene(std::string_view name, Scene& scene) {
  return Collect([&] {
    std::vector<const DataFile*> files = Index().Named(name, DataKind::Scene);
    if (files.empty())
      return Report({Quoted(name) + ": no scene file of that name (scenes/" + std::string(name) + ".json)"});
    DataErrors errors(files.front()->path);
    Build(*files.front(), errors, &scene);
    Report(errors.Lines());
  });
}

namespace {

void CollectReferences(const JsonValue& value, std::vector<std::string>& names) {
  if (value.IsText()) {
    std::string_view text = value.AsText();
    // A lone "@" names nothing and is passed over; a name met twice keeps its first place.
    if (text.size() > 1 && text.front() == '@' &&
        std::find(names.begin(), names.end(), text.substr(1)) == names.end())
      names.emplace_back(text.substr(1));
    return;
  }
  for (const JsonValue& item : value.Items()) CollectReferences(item, names);
  for (const JsonMember& member : value.Members()) CollectReferences(member.value, names);
}

}  // namespace

std::vector<std::string> DataLoader::SceneReferences(std::string_view name) {
  std::vector<std::string> names;
  std::vector<const DataFile*> files = Index().Named(name, DataKind::Scene);
  if (files.empty()) return names;
  DataErrors ignored(files.front()->path);
  std::unique_ptr<JsonDocument> document = index_.TakeDocument(*files.front());
  if (!document) document = ReadJsonFile(index_.Root() / files.front()->path, ignored);
  // An unreadable file is not kept, so LoadScene reads it again and reports the errors dropped
  // here.
  if (!document) return names;
  CollectReferences(document->Root(), names);
  index_.KeepDocument(*files.front(), std::move(document));
  return names;
}

void DataLoader::Prefetch(std::string_view name) {
  // Having a current result keeps OnDemand from logging. The result is dropped, but failures_
  // holds a failed file's lines for the next load that asks for it.
  Collect([&] { resources_.Prefetch(name); });
}

LoadResult DataLoader::CheckFile(std::string_view path) {
  return Collect([&] {
    const DataFile* file = Index().AtPath(path);
    if (!file) return Report({std::string(path) + ": not a data file under " + index_.Root().string()});
    if (file->kind != DataKind::Scene) {
      LoadFile(*file);
      return;
    }
    DataErrors errors(file->path);
    Build(*file, errors, nullptr);
    Report(errors.Lines());
  });
}

bool DataLoader::OnDemand(std::string_view name) {
  // Inside another load the errors join that load's result; outside one they are collected here
  // and logged.
  if (current_) return LoadNamed(name, false);
  bool loaded = false;
  LoadResult result = Collect([&] { loaded = LoadNamed(name, false); });
  for (const std::string& line : result.errors) Log::Error(line);
  return loaded;
}

bool DataLoader::LoadNamed(std::string_view name, bool asked) {
  std::vector<const DataFile*> files = Index().Named(name, DataKind::Template);
  for (const DataFile* file : Index().Named(name, DataKind::Asset)) files.push_back(file);
  if (files.empty() && asked)
    Report(
        {Quoted(name) + ": no template, level or asset file of that name under " + index_.Root().string()});
  bool any = false;
  // LoadFile stands first because || would otherwise skip the remaining files after the first
  // success.
  for (const DataFile* file : files) any = LoadFile(*file) || any;
  return any;
}

bool DataLoader::LoadFile(const DataFile& file) {
  auto state = states_.find(file.path);
  // A file still Loading gives false without a report: it was reached again through its own
  // references, and NothingNamed words the cycle.
  if (state != states_.end()) {
    if (state->second == State::Failed) Report(failures_[file.path]);
    return state->second == State::Loaded;
  }
  // Set before Build, whose references may lead back to this file; without it such a cycle would
  // recurse without end.
  states_[file.path] = State::Loading;
  // A template read by path is marked as loading too, so that a file asking for it on the way names the
  // cycle.
  const bool mark = file.kind == DataKind::Template &&
                    (resources_.Loading().empty() || resources_.Loading().back() != file.stem);
  if (mark) resources_.BeginLoading(file.stem);
  DataErrors errors(file.path);
  bool ok = Build(file, errors, nullptr) && !errors.Any();
  if (mark) resources_.EndLoading();
  states_[file.path] = ok ? State::Loaded : State::Failed;
  if (!ok) failures_[file.path] = errors.Lines();
  Report(errors.Lines());
  return ok;
}

bool DataLoader::Build(const DataFile& file, DataErrors& errors, Scene* scene) {
  // The index hands a parsed document over once, so a later build reads the file from disk unless
  // a document was kept again.
  std::unique_ptr<JsonDocument> document = index_.TakeDocument(file);
  if (!document) document = ReadJsonFile(index_.Root() / file.path, errors);
  if (!document) return false;
  switch (file.kind) {
    case DataKind::Template: {
      std::unique_ptr<GameObject> root =
          TemplateFileReader::Read(document->Root(), file.stem, resources_, errors);
      if (!root) return false;
      resources_.AddTemplate(std::move(root));
      return true;
    }
    case DataKind::Asset: {
      std::vector<std::unique_ptr<Asset>> assets =
          AssetFileReader::Read(document->Root(), file.stem, resources_, errors);
      // Assets are added after the whole file has passed, so one bad asset holds back the others
      // beside it.
      if (errors.Any()) return false;
      for (auto& asset : assets) resources_.Add(std::move(asset));
      return true;
    }
    case DataKind::Scene: {
      std::unique_ptr<GameObject> holder = SceneFileReader::Read(document->Root(), resources_, errors);
      if (!holder) return false;
      if (scene) SceneFileReader::Place(*holder, *scene);
      return true;
    }
  }
  return false;
}

void DataLoader::Report(const std::vector<std::string>& lines) {
  if (!current_) return;
  // Two references to one failed file would bring the same lines twice, so a line already in the
  // result is dropped.
  for (const std::string& line : lines)
    if (std::find(current_->errors.begin(), current_->errors.end(), line) == current_->errors.end())
      current_->errors.push_back(line);
}

}  // namespace engine
