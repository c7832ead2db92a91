/*
 * Holds the Planner panel's editing state without any widgets: the selected day, the span from
 * start to end, the colour, the text, the day's project list and the project loaded from it.
 * SelectDay resets the form and rereads the list from the service. The setters record which fields
 * changed, and ok_enabled uses those records to decide whether Ok may act. Ok and Delete first
 * pass Allowed, then call the service, then call SelectDay on the same day so the list shows the
 * stored result. The host gives the beeps, messages, questions and sounds.
 */
#include "planner/project_form.h"

#include "common/program_sounds.h"
#include "common/string_ids.h"

namespace tarvok {

ProjectForm::ProjectForm(PlannerService& service, Host& host, const Date& day)
    : service_(service), host_(host), day_(day), start_(day), end_(day) {}

void ProjectForm::SelectDay(const Date& day) {
  // Reset runs first so a project loaded on the previous day, its text and its change records are
  // all dropped before the new day's list is read.
  Reset();
  day_ = start_ = end_ = day;
  FillList(day);
}

void ProjectForm::DragTo(const Date& day) {
  // A day before the start is ignored without a beep, so a drag leftward past the anchor leaves
  // the end where it was.
  if (DayNumber(day) < DayNumber(start_)) return;
  end_ = day;
  // A date change is recorded only for a loaded project; for a new project, ok_enabled needs a
  // text or colour change anyway.
  if (loaded_) dates_changed_ = true;
}

bool ProjectForm::SetStart(const Date& day) {
  if (DayNumber(day) < 0) return false;
  start_ = day;
  // For example, with start and end both 10 June, a start of 20 June also moves the end to 20
  // June.
  if (DayNumber(start_) > DayNumber(end_)) end_ = start_;
  if (loaded_) dates_changed_ = true;
  return true;
}

bool ProjectForm::SetEnd(const Date& day) {
  if (DayNumber(day) < DayNumber(start_)) {
    host_.Beep();
    return false;
  }
  end_ = day;
  if (loaded_) dates_changed_ = true;
  return true;
}

void ProjectForm::SetColour(int colour) {
  colour_ = colour;
  colour_chosen_ = true;
}

void ProjectForm::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  text_changed_ = true;
}

void ProjectForm::Load(size_t index) {
  if (index >= entries_.size()) return;
  // Loading copies the entry and clears all three change records, so Ok stays disabled until
  // something is edited.
  loaded_ = entries_[index];
  start_ = loaded_->project.start;
  end_ = loaded_->project.end;
  colour_ = loaded_->project.colour;
  text_ = loaded_->text;
  colour_chosen_ = text_changed_ = dates_changed_ = false;
}

bool ProjectForm::ok_enabled() const {
  return text_changed_ || colour_chosen_ || (loaded_ && dates_changed_);
}

bool ProjectForm::Allowed(bool enabled) {
  if (!enabled) {
    host_.Beep();
    return false;
  }
  // The enabled check comes first, so a disabled button beeps even while links are being made.
  if (linking_) {
    host_.Inform(kStrLinkingInProgress);
    return false;
  }
  return true;
}

int ProjectForm::Ok() {
  if (!Allowed(ok_enabled())) return -1;
  if (colour_ == 0) {
    // A project needs a colour before it can be drawn.
    host_.Beep();
    return -1;
  }
  PlannerProject project;
  // Copying the loaded project keeps its other fields; only the dates and the colour are
  // overwritten, and ChangeProject gets the unchanged original to find it by.
  if (loaded_) project = loaded_->project;
  project.start = start_;
  project.end = end_;
  project.colour = static_cast<uint8_t>(colour_);
  const int result = loaded_ ? service_.ChangeProject(loaded_->project, &project, text_)
                             : service_.InsertProject(&project, text_);
  if (result != 1) return -1;
  if (sound_on_) host_.PlaySound(kSoundStored);
  const Date day = day_;
  // The form goes back to a new project on the same day, and the list is reread so it shows the
  // stored project.
  SelectDay(day);
  return 1;
}

int ProjectForm::Delete(bool ask) {
  if (!Allowed(delete_enabled())) return -1;
  if (ask && !host_.Ask(kStrDeleteProject)) return -1;
  // Allowed passed with delete_enabled, so loaded_ holds a project here.
  if (service_.DeleteProject(loaded_->project) != 1) return -1;
  if (sound_on_) host_.PlaySound(kSoundDeleted);
  const Date day = day_;
  SelectDay(day);
  return 1;
}

void ProjectForm::Reset() {
  // The day and the dates are kept; only the project, the text, the colour and the list are
  // cleared.
  loaded_.reset();
  text_.clear();
  colour_ = 0;
  colour_chosen_ = text_changed_ = dates_changed_ = false;
  entries_.clear();
}

void ProjectForm::FillList(const Date& day) {
  entries_.clear();
  for (const DayProject& entry : service_.DayProjects(day)) {
    // Each entry pairs the day's project with its text, which is fetched from the service one
    // project at a time.
    entries_.push_back({entry.project, service_.ProjectText(entry.project)});
  }
}

}  // namespace tarvok
