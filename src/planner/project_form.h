// The Planner panel's form as a core object: the project being entered or
// changed, the selected day's projects, and what "&Ok", "&Delete" and
// "&Reset" do. The Planner view draws it and forwards the user's actions.
//
// The form starts as a new project on the selected day. Choosing a project
// of the day's list loads it; "&Ok" is enabled by a change of the text or
// the colour (and, for a loaded project, of its dates) and stores a new
// project or changes the loaded one; "&Delete" asks (1139) and removes the
// loaded project; "&Reset" drops the loaded project, clears the text and the
// colour and empties the list, keeping the dates. While links are being
// made "&Ok" and "&Delete" are refused with 1009; a disabled button beeps.
#ifndef TARVOK_PLANNER_PROJECT_FORM_H_
#define TARVOK_PLANNER_PROJECT_FORM_H_

#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "planner/planner_service.h"

namespace tarvok {

struct FormEntry {
  PlannerProject project;
  std::string text;
};

class ProjectForm {
 public:
  ProjectForm(PlannerService& service, Host& host, const Date& day);

  // A day pressed in the grid: the day's projects fill the list, the dates
  // become that day, and the form holds a new project.
  void SelectDay(const Date& day);
  // Dragging along a month row: the end moves to `day` (never before the
  // start).
  void DragTo(const Date& day);
  // The date buttons: a start after the end moves the end with it; an end
  // before the start is refused with a beep. False when refused.
  bool SetStart(const Date& day);
  bool SetEnd(const Date& day);
  void SetColour(int colour);
  void SetText(const std::string& text);
  // Loads entry `index` of the day's list.
  void Load(size_t index);

  // "&Ok": 1 when stored, else -1 (a refusal already shown, or a beep).
  [[nodiscard]] int Ok();
  // "&Delete": asks first unless `ask` is false. 1 when deleted.
  [[nodiscard]] int Delete(bool ask = true);
  void Reset();

  bool ok_enabled() const;
  bool delete_enabled() const { return loaded_.has_value(); }
  void set_linking(bool linking) { linking_ = linking; }
  // Whether storing and deleting play their sounds (the user's Sound setting).
  void set_sound_on(bool on) { sound_on_ = on; }

  const Date& day() const { return day_; }
  const Date& start() const { return start_; }
  const Date& end() const { return end_; }
  int colour() const { return colour_; }  // 0 while none is chosen
  const std::string& text() const { return text_; }
  const std::vector<FormEntry>& entries() const { return entries_; }
  const std::optional<FormEntry>& loaded() const { return loaded_; }

 private:
  void FillList(const Date& day);
  // Whether the button may act now; a refusal is shown or beeped.
  bool Allowed(bool enabled);

  PlannerService& service_;
  Host& host_;
  Date day_;
  Date start_;
  Date end_;
  int colour_ = 0;
  std::string text_;
  bool colour_chosen_ = false;
  bool text_changed_ = false;
  bool dates_changed_ = false;
  bool linking_ = false;
  bool sound_on_ = false;
  std::vector<FormEntry> entries_;
  std::optional<FormEntry> loaded_;
};

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PROJECT_FORM_H_
