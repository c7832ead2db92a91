// The links' windows over a workspace with every module: the builder in both
// steps and after a link, the item links dialog, and the Link Manager with a
// dozen links across the five kinds. Screenshots go to /tmp/links_*.png.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "calendar/calendar_module.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "links/links_module.h"
#include "links/view/item_links_dialog.h"
#include "links/view/link_builder.h"
#include "links/view/link_canvas_geometry.h"
#include "links/view/link_manager_view.h"
#include "links/view/links_registration.h"
#include "links/view/link_project_dialog.h"
#include "links/view/links_view_ids.h"
#include "links/view/new_link_dialog.h"
#include "shell/view/frame_window.h"
#include "shell/view/item_linking.h"
#include "notes/note_editor.h"
#include "notes/notes_module.h"
#include "planner/planner_module.h"
#include "testing/view/workspace_view_test.h"
#include "todo/todo_module.h"
#include "address/address_module.h"

namespace tarvok {
namespace {

// Each test starts from a workspace whose clock reads 9:00 on 3 June 1996, with the links module
// registered. Each helper below stores one item in its module and gets the reference back by a
// text search, so the tests use what the links' item index itself reports.
class LinksViewTest : public WorkspaceViewTest {
 protected:
  LinksViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 9, 0, 0}) {
    RegisterLinksModule(registry_);
    links_ = workspace_->Find<LinksModule>();
    // window_ is the parent handed to the dialogs and the context; its fixed size keeps the saved
    // screenshots alike from run to run.
    window_.resize(1000, 700);
  }
  ~LinksViewTest() override {
    // A builder still open when a test ends is deleted here, so no test begins with one open,
    // which would change LinkingState and what StartLinking finds.
    if (LinkBuilder* builder = OpenLinkBuilder()) delete builder;
  }

  // Bundles the fake frame and host, the workspace, national settings, window_ as parent and the
  // registry's item linking. The frame test builds its own context around a real frame.
  ViewContext Context() {
    return ViewContext{frame_, host_, workspace_.get(), NationalSettings(), &window_,
                       registry_.item_linking()};
  }

  ItemRef Appointment(int hour, const std::string& text) {
    AppointmentDraft draft;
    // Start and end are the same moment, at the given hour on 4 June, the day after the fixed
    // today.
    draft.start = draft.end = From24Hour(hour, 0);
    draft.text = text;
    const Date day{1996, 6, 4};
    EXPECT_TRUE(workspace_->Find<CalendarModule>()->service().StoreNew({day, false}, draft).done);
    return Find(kItemAppointment, text);
  }
  ItemRef Task(const std::string& text) {
    const Date day{1996, 6, 3};
    // The task runs from 3 to 7 June.
    EXPECT_TRUE(workspace_->Find<TodoModule>()
                    ->service()
                    .StoreNew({day, false}, TaskDraft{day, Date{1996, 6, 7}, 3, text})
                    .done);
    return Find(kItemTask, text);
  }
  ItemRef Project(int colour, const std::string& text) {
    PlannerProject project;
    project.colour = static_cast<uint8_t>(colour);
    // Every project spans 10 to 14 June; only colour and name differ.
    project.start = {1996, 6, 10};
    project.end = {1996, 6, 14};
    EXPECT_EQ(workspace_->Find<PlannerModule>()->service().InsertProject(&project, text), 1);
    return Find(kItemPlannerProject, text);
  }
  ItemRef Address(const std::string& name, const std::string& phone) {
    AddressBook& book = workspace_->Find<AddressModule>()->book();
    // The type filter must be set before the insert. Field 0 holds the name that Find searches
    // for, and field 1 the phone.
    EXPECT_TRUE(book.SetTypeFilter(1));
    AddressEntry entry;
    entry.fields[0] = name;
    entry.fields[1] = phone;
    EXPECT_EQ(book.InsertEntry(&entry), kOk);
    return Find(kItemAddress, name);
  }
  ItemRef Note(const std::string& title, const std::string& text) {
    NotesService& notes = workspace_->Find<NotesModule>()->service();
    // Folders are loaded first (one expected), and the note goes into folder 0 under the title
    // Find searches for.
    EXPECT_EQ(notes.LoadFolders(), 1);
    NoteEditor editor = NoteEditor::ForNew(notes, 0, title);
    editor.set_text(text);
    EXPECT_EQ(editor.Ok(), NoteOutcome::kDone);
    return Find(kItemNote, title);
  }
  ItemRef Find(int kind, const std::string& text) {
    std::vector<ItemRef> hits = links_->items()->Search(kind, text);
    // Exactly one hit is expected. With none, an empty ItemRef is returned, so the test records
    // the failure instead of reading past the end.
    EXPECT_EQ(hits.size(), 1u) << text;
    return hits.empty() ? ItemRef{} : hits.front();
  }
  void Link(const ItemRef& a, const ItemRef& b, int32_t project = 0) {
    // Links are stored straight through the service, not through the builder, in project 0 unless
    // a project is given.
    ASSERT_EQ(links_->service().Create(a, b, project), LinkOutcome::kLinked);
  }
  int32_t Count(const ItemRef& item) { return links_->items()->Read(item)->link_count; }
  std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    // CheckOpen fills the list with whatever it finds wrong in the open links data. Every test but
    // the frame test ends by expecting none.
    links_->CheckOpen(&problems);
    return problems;
  }

  ViewRegistry registry_;
  QWidget window_;
  LinksModule* links_ = nullptr;
};

TEST_F(LinksViewTest, TheBuilderLinksTwoClickedItemsAndAnimates) {
  const ItemRef dentist = Appointment(10, "Dentist");
  const ItemRef brown = Address("Brown", "555-1234");
  // The store starts with two link projects, and the builder's combo lists the same two.
  ASSERT_EQ(links_->projects().List().size(), 2u);
  frame_.sent.clear();
  ViewContext context = Context();
  // LinkingState runs 0 before linking, 1 once started, 2 after the first item click, and back to
  // 0 when the second click completes the link.
  EXPECT_EQ(LinkingState(context), 0);
  StartLinking(context);
  LinkBuilder* builder = OpenLinkBuilder();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(LinkingState(context), 1);
  // The builder's own state goes 0, then 1 after the first item, then 3 once the link exists.
  EXPECT_EQ(builder->state(), 0);
  EXPECT_EQ(FindControl<QComboBox>(builder, kIdProjectCombo)->count(), 2);
  builder->grab().save("/tmp/links_builder_first.png");

  // The click is handed over as an item view would hand it on. True means the linking took it.
  EXPECT_TRUE(TakeClickWhileLinking(context, dentist.kind, dentist.id, dentist.location));
  EXPECT_EQ(builder->state(), 1);
  EXPECT_EQ(LinkingState(context), 2);
  builder->grab().save("/tmp/links_builder_second.png");
  // The business project takes this link.
  FindControl<QComboBox>(builder, kIdProjectCombo)->setCurrentIndex(1);
  EXPECT_TRUE(TakeClickWhileLinking(context, brown.kind, brown.id, brown.location));
  EXPECT_EQ(LinkingState(context), 0);
  EXPECT_EQ(builder->state(), 3);
  for (int i = 0; i < 8; ++i) builder->grab();  // the animation runs on its timer
  builder->grab().save("/tmp/links_builder_achieved.png");
  // The link lands in project 1, the entry picked in the combo between the two clicks.
  EXPECT_EQ(*links_->store().Exists(dentist.id, brown.id, 1), true);
  EXPECT_EQ(Count(dentist), 0);
  EXPECT_EQ(Count(brown), 0);
  // Once linking is over, a further click is not taken.
  EXPECT_FALSE(TakeClickWhileLinking(context, brown.kind, brown.id, brown.location));

  // Linking again into itself: 1019, and the builder goes.
  StartLinking(context);
  // Both clicks are taken, but the second names the same item as the first, so the host's last
  // message is the link-to-itself text.
  EXPECT_TRUE(TakeClickWhileLinking(context, brown.kind, brown.id, brown.location));
  EXPECT_TRUE(TakeClickWhileLinking(context, brown.kind, brown.id, brown.location));
  EXPECT_EQ(host_.message_ids().back(), kStrLinkToItself);
  EXPECT_TRUE(Problems().empty());
}

TEST_F(LinksViewTest, ItemLinksListsPartnersBreaksAndGoesTo) {
  const ItemRef dentist = Appointment(10, "Dentist");
  const ItemRef brown = Address("Brown", "555-1234");
  const ItemRef questions = Note("Questions", "Crown or filling?");
  const ItemRef bills = Task("Pay the bills");
  // Dentist gets two partners in project 0, Brown and Questions, and one in project 1, the bills
  // task.
  Link(dentist, brown);
  Link(dentist, questions);
  Link(bills, dentist, 1);

  ItemLinksDialog dialog(Context(), *links_, dentist, &window_);
  auto* partners = FindControl<QListWidget>(&dialog, kIdPartnerList);
  // At first only project 0's partners are listed, with Questions expected in the first row.
  ASSERT_EQ(partners->count(), 2);
  EXPECT_TRUE(partners->item(0)->text().contains("Questions"));
  dialog.resize(460, 320);
  dialog.grab().save("/tmp/links_item_links.png");

  // Another project, another list; the Business Project holds the activity.
  FindControl<QComboBox>(&dialog, kIdProjectCombo)->setCurrentIndex(1);
  ASSERT_EQ(partners->count(), 1);
  EXPECT_TRUE(partners->item(0)->text().contains("Pay the bills"));
  FindControl<QComboBox>(&dialog, kIdProjectCombo)->setCurrentIndex(0);

  // Pre-answers the confirmation the break asks for, so the link is already gone when Click
  // returns.
  host_.AnswerNext(true);
  Click(&dialog, kIdBreakLink);
  // The break takes Questions away; the only partner left is the Brown address.
  EXPECT_EQ(partners->count(), 1);
  EXPECT_EQ(Count(questions), -1);
  EXPECT_EQ(Count(dentist), 1);

  frame_.sent.clear();
  Click(&dialog, kIdGoTo);
  // Go to leaves for Brown: the frame receives the address kind, a date refresh and the show
  // command, in that order.
  EXPECT_EQ(frame_.sent, (std::vector<int>{kItemAddress, kCmdRefreshDate, kCmdShowLinkedItem}));
  EXPECT_TRUE(Problems().empty());

  // Without links the list gives way to the text.
  ItemLinksDialog empty(Context(), *links_, questions, &window_);
  EXPECT_TRUE(FindControl<QListWidget>(&empty, kIdPartnerList)->isHidden());
  EXPECT_FALSE(FindControl<QLabel>(&empty, kIdNoLinksText)->isHidden());
  EXPECT_FALSE(FindControl<QAbstractButton>(&empty, kIdGoTo)->isEnabled());
}

TEST_F(LinksViewTest, TheManagerShowsAProjectSelectsPartnersAndDeletes) {
  const ItemRef dentist = Appointment(10, "Dentist");
  const ItemRef lunch = Appointment(13, "Lunch with the Browns");
  const ItemRef bills = Task("Pay the bills");
  const ItemRef tickets = Task("Book the tickets");
  const ItemRef holiday = Project(3, "Holiday in Rome");
  const ItemRef move = Project(5, "Moving house");
  const ItemRef brown = Address("Brown", "555-1234");
  const ItemRef green = Address("Green", "555-9876");
  const ItemRef questions = Note("Questions", "Crown or filling?");
  const ItemRef packing = Note("Packing", "Passports, tickets, sun cream");
  // Ten items in twelve project-0 links give each of the five columns two cells. An item linked
  // several times, like Brown, still takes one cell.
  Link(dentist, brown);
  Link(dentist, questions);
  Link(lunch, brown);
  Link(lunch, green);
  Link(bills, holiday);
  Link(tickets, holiday);
  Link(holiday, packing);
  Link(move, green);
  Link(packing, tickets);
  Link(move, bills);
  Link(questions, brown);
  Link(lunch, holiday);
  Link(dentist, move, 1);  // another project: not shown

  LinkManagerView view(Context());
  view.resize(1000, 560);
  view.show();
  // A reference to the canvas's model, so later checks see every change the view makes.
  const LinkManagerModel& model = view.canvas()->model();
  std::vector<size_t> sizes;
  for (const LinkColumn& column : model.columns()) sizes.push_back(column.cells.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 2, 2, 2}));

  view.canvas()->SelectLocation(holiday.location);
  ASSERT_TRUE(model.selected().has_value());
  // Holiday is the first item of one link and the second of three, and partners are counted from
  // both sides.
  EXPECT_EQ(model.Partners().size(), 4u);  // bills, tickets, packing, lunch
  view.grab().save("/tmp/links_manager.png");

  // Delete mode: a click on a partner deletes that link.
  Click(&view, kIdManagerDelete);  // the menu
  // Turns delete mode on; the project combo is disabled while it lasts, and the second call below
  // turns it off.
  view.ToggleDeleteMode();
  EXPECT_FALSE(view.projects()->isEnabled());
  // Finds the cell by location and kind, giving the column and row that CellRect turns into
  // pixels.
  const std::optional<CellPosition> packing_cell = model.Find(packing.location, kItemNote);
  ASSERT_TRUE(packing_cell.has_value());
  host_.AnswerNext(true);
  QRect cell = CellRect(view.canvas()->metrics(), *packing_cell);
  // The press carries the cell centre in both canvas and global coordinates. sendEvent delivers it
  // at once, so the deletion and its message are done by the next line.
  QMouseEvent press(QEvent::MouseButtonPress, cell.center(), view.canvas()->mapToGlobal(cell.center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.canvas(), &press);
  EXPECT_EQ(host_.message_ids().back(), kStrDeleteOneLink);
  EXPECT_FALSE(*links_->store().Exists(holiday.id, packing.id, 0));
  // Holiday keeps three of its four partners.
  EXPECT_EQ(model.Partners().size(), 3u);
  view.grab().save("/tmp/links_manager_delete.png");
  view.ToggleDeleteMode();

  // All links of the other project go; this one's stay.
  view.projects()->setCurrentIndex(1);
  // In project 1 the Calendar column holds only Dentist, from the single link of that project.
  EXPECT_EQ(model.columns()[0].cells.size(), 1u);
  // Answers yes to the question before the deletion.
  host_.AnswerNext(true);
  view.DeleteAllLinks();
  EXPECT_TRUE(model.empty());
  view.grab().save("/tmp/links_manager_empty.png");
  EXPECT_TRUE(Problems().empty());
}

TEST_F(LinksViewTest, NewLinkSearchesBothHalvesAndLinks) {
  const ItemRef questions = Note("Questions", "Crown or filling?");
  const ItemRef holiday = Project(3, "Holiday in Rome");
  ASSERT_EQ(links_->projects().List().size(), 2u);
  // Opened on the second project, index 1.
  NewLinkDialog dialog(Context(), *links_, 1, &window_);
  // Search stays disabled until both texts are filled.
  EXPECT_FALSE(FindControl<QAbstractButton>(&dialog, kIdSearch)->isEnabled());
  // A radio's id is its half's first id plus the kind's index in kNewLinkKinds.
  FindControl<QRadioButton>(&dialog, kIdFirstRadio + 3)->setChecked(true);    // Notes
  FindControl<QRadioButton>(&dialog, kIdSecondRadio + 4)->setChecked(true);   // Planner
  FindControl<QLineEdit>(&dialog, kIdFirstText)->setText("quest");
  FindControl<QLineEdit>(&dialog, kIdSecondText)->setText("ROME");
  // The partial, differently cased texts are each expected to find their one item.
  Click(&dialog, kIdSearch);
  auto* first = FindControl<QListWidget>(&dialog, kIdFirstList);
  auto* second = FindControl<QListWidget>(&dialog, kIdSecondList);
  ASSERT_EQ(first->count(), 1);
  ASSERT_EQ(second->count(), 1);
  // After a search no row is current, so Create link stays disabled until one row is picked in
  // each list.
  EXPECT_FALSE(FindControl<QAbstractButton>(&dialog, kIdCreateLink)->isEnabled());
  first->setCurrentRow(0);
  second->setCurrentRow(0);
  dialog.resize(680, 440);
  dialog.grab().save("/tmp/links_new_link.png");
  Click(&dialog, kIdCreateLink);
  // Into the project chosen (the second), the builder's own project kept.
  EXPECT_TRUE(*links_->store().Exists(questions.id, holiday.id, 1));
  EXPECT_EQ(links_->session().project(), 0);
  // No linking is left pending after the dialog's link.
  EXPECT_EQ(LinkingState(Context()), 0);
  EXPECT_TRUE(Problems().empty());
}

TEST_F(LinksViewTest, TheProjectEditorKeepsItsRules) {
  const ItemRef a = Note("A", "a");
  const ItemRef b = Note("B", "b");
  // Opened on index 1, so the form shows the Business Project.
  LinkProjectDialog dialog(Context(), *links_, 1, &window_);
  auto* list = FindControl<QListWidget>(&dialog, kIdProjectList);
  auto* name = FindControl<QLineEdit>(&dialog, kIdProjectName);
  auto* notes = FindControl<QPlainTextEdit>(&dialog, kIdProjectNotes);
  auto enabled = [&](int id) { return FindControl<QAbstractButton>(&dialog, id)->isEnabled(); };
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(name->text(), "Business Project");
  // Add and Change stay disabled while nothing is edited; Delete is allowed for this project.
  EXPECT_FALSE(enabled(kIdAddProject));
  EXPECT_FALSE(enabled(kIdChangeProject));
  EXPECT_TRUE(enabled(kIdDeleteProject));

  // A new project cannot be deleted before it is added.
  Click(&dialog, kIdNewProject);
  EXPECT_FALSE(enabled(kIdDeleteProject));
  name->setText("Trip");
  EXPECT_FALSE(enabled(kIdAddProject));  // the notes are needed too
  notes->setPlainText("Rome in May");
  EXPECT_TRUE(enabled(kIdAddProject));
  Click(&dialog, kIdAddProject);
  // Adding stores the project at once: three entries, and stored() turns true.
  ASSERT_EQ(list->count(), 3);
  EXPECT_TRUE(dialog.stored());

  // The first entry is the Daily Project: no change, no delete.
  list->setCurrentRow(0);
  name->setText("Every day");
  // The edit enables Change, but row 0 refuses both the change and the deletion with its
  // fixed-project message.
  EXPECT_TRUE(enabled(kIdChangeProject));
  Click(&dialog, kIdChangeProject);
  EXPECT_EQ(host_.message_ids().back(), kStrDailyProjectFixed);
  Click(&dialog, kIdDeleteProject);
  EXPECT_EQ(host_.message_ids().back(), kStrDailyProjectFixed);

  // Deleting a project deletes exactly its links.
  Link(a, b, 2);
  Link(a, b, 0);
  list->setCurrentRow(2);
  // Pre-answers the confirmation for deleting Trip.
  host_.AnswerNext(true);
  Click(&dialog, kIdDeleteProject);
  EXPECT_EQ(host_.message_ids().back(), kStrDeleteLinkProject);
  ASSERT_EQ(list->count(), 2);
  // The list is back to two entries, and the project-0 link between the notes is still stored.
  EXPECT_EQ(Count(a), 0);
  EXPECT_TRUE(*links_->store().Exists(a.id, b.id, 0));
  dialog.resize(540, 360);
  dialog.grab().save("/tmp/links_projects.png");
  EXPECT_TRUE(Problems().empty());
}

// Through the frame: Tools / Link... opens the builder, 301 the Link
// Manager, and the views the frame makes reach the linking.
TEST_F(LinksViewTest, TheFrameStartsLinkingAndOpensTheManager) {
  const ItemRef questions = Note("Questions", "Crown or filling?");
  const ItemRef brown = Address("Brown", "555-1234");
  // The frame gets the fixture's host, registry and workspace, with nullptr and {} for its other
  // two services.
  FrameWindow frame(FrameWindow::Services{host_, registry_, workspace_.get(), nullptr, {}});
  frame.resize(1100, 760);
  frame.show();
  frame.SendCommand(kCmdLinkStart);
  // kCmdLinkStart through the frame opens the builder.
  ASSERT_NE(OpenLinkBuilder(), nullptr);
  frame.SendCommand(kViewLinkManager);
  // The frame made the manager view and hands it back; with no links yet its model is empty.
  auto* manager = dynamic_cast<LinkManagerView*>(frame.view(kViewLinkManager));
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->canvas()->model().empty());
  // The items' views would hand these clicks on; the manager shows the link.
  ViewContext context{frame, host_, workspace_.get(), NationalSettings(), &frame,
                      registry_.item_linking()};
  // The two clicks link the note and the address. Without the test reloading it, the manager's
  // model then holds one cell in each of columns 3 and 4, where the two land.
  EXPECT_TRUE(TakeClickWhileLinking(context, questions.kind, questions.id, questions.location));
  EXPECT_TRUE(TakeClickWhileLinking(context, brown.kind, brown.id, brown.location));
  EXPECT_EQ(manager->canvas()->model().columns()[3].cells.size(), 1u);
  EXPECT_EQ(manager->canvas()->model().columns()[4].cells.size(), 1u);
  frame.grab().save("/tmp/links_frame.png");
  // Cancelling through the frame ends the linking.
  frame.SendCommand(kCmdLinkCancel);
  EXPECT_EQ(LinkingState(context), 0);
}

TEST(LinkCanvasGeometryTest, CellsAndTheLinesThroughTheGaps) {
  // The expected rectangles below imply a 10-pixel left margin, 20-pixel gaps between columns (a
  // stride of 120) and a 15-pixel gap under the header and between rows (a stride of 55). Row 0
  // spans y 35..74 and row 1 y 90..129.
  CanvasMetrics m;
  m.column_width = 100;
  m.cell_height = 40;
  m.header_height = 20;
  LinkManagerModel model;
  // Links 1 and 2 join the same appointment and note in both directions, and link 3 adds a second
  // appointment. The appointments' column gets two cells, the notes' column one.
  model.Load({{1, {kItemAppointment, 1, 100}, {kItemNote, 2, 200}, 0},
              {2, {kItemNote, 2, 200}, {kItemAppointment, 1, 100}, 0},
              {3, {kItemAppointment, 3, 300}, {kItemNote, 2, 200}, 0}},
             0);
  // Row 1 starts at 20 for the header + 15 for the gap + 55 for one row of 40 and its gap, which
  // is 90.
  EXPECT_EQ(CellRect(m, {0, 1}), QRect(10, 20 + 15 + 55, 100, 40));
  // Column 4 starts at 10 + 4 × 120, which is 490.
  EXPECT_EQ(CellRect(m, {4, 0}).left(), 10 + 4 * 120);
  struct Case {
    QPoint point;
    std::optional<CellPosition> cell;
  };
  const Case cases[] = {
      {{15, 40}, CellPosition{0, 0}},  {{109, 74}, CellPosition{0, 0}},
      {{50, 80}, std::nullopt},        // the gap between two rows
      {{115, 40}, std::nullopt},       // the gap between two columns
      {{50, 100}, CellPosition{0, 1}}, {{500, 40}, CellPosition{4, 0}},
      {{500, 100}, std::nullopt},      // below the Notes column's only cell
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(m, model, c.point), c.cell) << c.point.x() << "," << c.point.y();
  }
  // From the first column to the last: out at the right, along the gaps, in
  // at the left; no point of the line lies inside a cell on the way.
  const std::vector<QPoint> path = ConnectionPath(m, {0, 1}, {4, 0});
  ASSERT_EQ(path.size(), 6u);
  // The line leaves one pixel to the right of the source cell and arrives one pixel to the left of
  // the target, each at its cell's vertical centre.
  EXPECT_EQ(path.front(), QPoint(CellRect(m, {0, 1}).right() + 1, CellRect(m, {0, 1}).center().y()));
  EXPECT_EQ(path.back(), QPoint(CellRect(m, {4, 0}).left() - 1, CellRect(m, {4, 0}).center().y()));
  // x 120 is the middle of the gap 110..129 after column 0.
  EXPECT_EQ(path[1].x(), 120);               // the middle of the first column gap
  // The target is in row 0, so the line runs through the gap 20..34 between header and row 0, at
  // its middle, y 27.
  EXPECT_EQ(path[2].y(), 35 - 8);            // the middle of the row gap above the target
  // No point of the path falls inside any cell.
  for (const QPoint& p : path) EXPECT_FALSE(CellAt(m, model, p).has_value());
}

}  // namespace
}  // namespace tarvok
