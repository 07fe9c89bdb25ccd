// The walk: each operator of the table logs in through the login window and opens every entry of
// the function tree as a user does; each window is checked, pictured and closed again, the retail
// statistics after one run with their default conditions. Every
// finding of a run is reported together; the known ones (known-findings.txt) do not fail it.
#include <iostream>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/ShellWalk.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "FormChecks.h"
#include "WalkReport.h"

namespace {

// The texts are UTF-16 literals so that the table can be constexpr; walkAs makes QStrings of them.
struct Operator {
    const char16_t* code;
    const char16_t* password;
};

// The administrator sees every entry; the shop's operator its catalogue and till; the shop supply
// operator the shop documents under its own rights.
constexpr Operator Operators[] = {
    {u"ADMIN", u"ADMIN"},
    {u"U001", u"1234"},
    {u"S006", u"1234"},
};

// The form classes that open maximised.
const QSet<QString>& maximisedForms()
{
    // Built at the first call and shared by the later ones. The names are compared with the form
    // class of the menu entry, not with the class of the window that opened.
    static const QSet<QString> forms = {
        // master data and administration
        QStringLiteral("TProductList"),
        QStringLiteral("TspChangePriceFrm"),
        QStringLiteral("TFranchiser"),
        QStringLiteral("TStorage"),
        QStringLiteral("TFranchiserApp"),
        QStringLiteral("TStorageApp"),
        QStringLiteral("TFrmCustomerSaleIndex"),
        QStringLiteral("TUserManage"),
        QStringLiteral("TUserGroupSet"),
        QStringLiteral("TBarCodeOrdSet"),
        QStringLiteral("TDepartment"),
        QStringLiteral("TEmployee"),
        // channel documents
        QStringLiteral("TRoutePeihuoAppList"),
        QStringLiteral("TRoutePeihuoNotList"),
        QStringLiteral("TRouteConsignment"),
        QStringLiteral("TRoutePeihuoRetAppList"),
        QStringLiteral("TRoutePeihuoRetNotList"),
        QStringLiteral("TRouteRetList"),
        // shop documents
        QStringLiteral("TPeihuoAPPList"),
        QStringLiteral("TPeihuoStoNotList"),
        QStringLiteral("TTerminalConsignment"),
        QStringLiteral("TPeihuoRetAppList"),
        QStringLiteral("TPeihuoRetNotList"),
        QStringLiteral("TPeihuoRetList"),
        QStringLiteral("TPeiHuoMusterFreight"),
        // purchase documents
        QStringLiteral("TStockOrderForm"),
        QStringLiteral("TPurchaseStoNotList"),
        QStringLiteral("TPurchaseOrder"),
        QStringLiteral("TPurchaseRetAppList"),
        QStringLiteral("TPurchaseRetNotList"),
        QStringLiteral("TPurchaseMove"),
        // warehouse documents, statistics and analyses
        QStringLiteral("TStorageCheck"),
        QStringLiteral("TStoragePL"),
        QStringLiteral("TStockAdjust"),
        QStringLiteral("TProductMove"),
        QStringLiteral("TShopMove"),
        QStringLiteral("TPeihuoNoticeExecute"),
        QStringLiteral("TStorageStat"),
        QStringLiteral("TStorageClassStat"),
        QStringLiteral("TNoticeUsableStat"),
        QStringLiteral("TStorageCheckAnalyze"),
        QStringLiteral("TStorageAdjustAnalyze"),
        QStringLiteral("TMoveStorageDataAnalyse"),
        QStringLiteral("TSellDataAnalyse"),
        QStringLiteral("TStorageStockAnalyze"),
        QStringLiteral("TStorageUsableCountAnalyze"),
    };
    return forms;
}

// KV_WALK_DIR overrides the built-in folder; set but empty, it counts as not set.
QString walkFolder()
{
    const QString folder = qEnvironmentVariable("KV_WALK_DIR");
    return folder.isEmpty() ? QStringLiteral(KV_WALK_DEFAULT_DIR) : folder;
}

// Without an MDI host the list is empty, so callers can compare the windows before and after a
// step without a special case.
QList<kv::Form*> mdiChildren()
{
    kv::MdiHost* host = kv::application().mdiHost();
    return host ? host->mdiChildren() : QList<kv::Form*>();
}

// What the dialog seam reported, as a finding: "unexpected message box [...] caption "" text "..."".
QString seamFinding(QString report)
{
    // Cuts the seam's own wording, so that "DialogScript: unexpected message box" reads "message
    // box" after the words "opening it shows".
    report.remove(QStringLiteral("DialogScript: "));
    report.remove(QStringLiteral("unexpected "));
    return report;
}

// The statistics windows the walk runs once with their default conditions: the shop chosen in the
// shop box's picker, "统计" pressed; the shop is one whose demo bills fall in the default period.
struct StatisticsRun {
    const char16_t* formClass;
    // The value looked up in the picker's CustomerID column.
    const char16_t* shop;
};

// A form class missing here is opened, checked and closed without a statistics run.
constexpr StatisticsRun StatisticsRuns[] = {
    {u"TPosStat", u"T01"},        {u"TPosStatExp", u"T01"},      {u"TTerminalSellBalance", u"T01"},
    {u"TMonthSaleCount", u"T01"}, {u"TPosSellAccounts", u"T09"},
};

// The enabled button of that caption the window shows, if any.
QAbstractButton* buttonCaptioned(QWidget* form, const QString& caption)
{
    for (QWidget* w : walk::visibleControls(form)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // The mnemonic mark is removed before the comparison, which is exact: "&统计" matches, while
        // "统计(&T)" becomes "统计(T)" and does not.
        if (button && button->isEnabled() && button->text().remove(u'&').trimmed() == caption)
            return button;
    }
    return nullptr;
}

// The window's own 退出 or 关闭 button, when it shows one.
QAbstractButton* closeButton(QWidget* form)
{
    for (QWidget* w : walk::visibleControls(form)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || !button->isEnabled())
            continue;
        const QString text = button->text().remove(u'&').trimmed();
        // A prefix is enough here, unlike in buttonCaptioned, so "退出(&X)", read as "退出(X)", still
        // counts as the close button.
        if (text.startsWith(QStringLiteral("退出")) || text.startsWith(QStringLiteral("关闭")))
            return button;
    }
    return nullptr;
}

// The walk's dialog seam: the script's, except that while a window closes the user confirms its
// close (a confirmation with a Yes button is answered Yes and noted).
class WalkDialogs : public kv::DialogHandler {
public:
    // Installs itself as the dialog handler and remembers the one before, which the destructor
    // puts back. The script is held by reference and must outlive this object.
    explicit WalkDialogs(kv::DialogScript& script) : m_script(script) { m_previous = kv::setDialogHandler(this); }
    ~WalkDialogs() override { kv::setDialogHandler(m_previous); }
    // A copy would put the previous handler back a second time when it is destroyed.
    WalkDialogs(const WalkDialogs&) = delete;
    WalkDialogs& operator=(const WalkDialogs&) = delete;

    // While closing, the confirmations answered so far.
    void setClosing(bool on)
    {
        // Both switching on and switching off clear the confirmations, so confirmed() has to be
        // read before closing is switched off.
        m_closing = on;
        m_confirmed.clear();
    }
    QStringList confirmed() const { return m_confirmed; }
    kv::DialogScript& script() { return m_script; }

    kv::ModalResult message(const kv::MessageRequest& request) override
    {
        // Other messages, and confirmations without a Yes button, still go to the script while a
        // window closes, so an error raised by closing is not answered away.
        if (m_closing && request.kind == kv::MessageKind::Confirmation
            && kv::messageButtonList(request.buttons).contains(kv::mrYes)) {
            m_confirmed.append(request.text);
            return kv::mrYes;
        }
        return m_script.message(request);
    }
    QString file(const kv::FileRequest& request) override { return m_script.file(request); }
    kv::ModalResult modal(QWidget* dialog, kv::DialogKind kind, const std::function<kv::ModalResult()>& run) override
    {
        return m_script.modal(dialog, kind, run);
    }

private:
    kv::DialogScript& m_script;
    kv::DialogHandler* m_previous = nullptr;
    bool m_closing = false;
    QStringList m_confirmed;
};

// The walk of one operator: visit() takes one menu entry through opening, checking and closing,
// and note() files each finding under the entry's record and in the lists that walkAs compares and
// prints. Constructing it empties the operator's report folder through m_report.
class Walk {
public:
    Walk(const QString& operatorCode, const walk::KnownFindings& known)
        : m_operator(operatorCode), m_known(known), m_report(walkFolder(), operatorCode)
    {
    }

    // What the login and the main window's first show brought up.
    void loggedIn(const QStringList& seam);
    void visit(Tmain& main, const kvtest::MenuEntry& entry, QStringList& seam, WalkDialogs& dialogs);
    QStringList fresh() const { return m_fresh; }
    QStringList knownSeen() const { return m_knownSeen; }
    QStringList seen() const { return m_seen; }
    QString write(const QStringList& vanished) const { return m_report.write(vanished); }

private:
    void note(walk::EntryRecord& record, const QString& text, const QString& detail = QString());
    void checkWindow(walk::EntryRecord& record, kv::Form* form);
    void runStatistics(walk::EntryRecord& record, kv::Form* form, QStringList& seam, WalkDialogs& dialogs);
    void closeWindow(walk::EntryRecord& record, kv::Form* form, const QList<kv::Form*>& before, QStringList& seam,
                     WalkDialogs& dialogs);

    QString m_operator;
    // A reference: the list must live as long as the walk.
    const walk::KnownFindings& m_known;
    walk::WalkReport m_report;
    QStringList m_fresh;     // the findings not in the known list, as lines with their figures
    QStringList m_knownSeen; // the known ones
    QStringList m_seen;      // every finding's line
};

// Findings enter the record and the three lists here together, so the page, the console output and
// the test's verdict agree.
void Walk::note(walk::EntryRecord& record, const QString& text, const QString& detail)
{
    walk::Finding finding{text, detail, m_known.contains(m_operator, record.caption, text)};
    const QString line = walk::findingLine(m_operator, record.caption, text);
    // Kept without the detail, because walkAs compares these lines with those of the known list.
    // The other two lists are for reading and carry it: "U001/A: text (detail)".
    m_seen.append(line);
    (finding.known ? m_knownSeen : m_fresh)
        .append(detail.isEmpty() ? line : line + QStringLiteral(" (") + detail + u')');
    record.findings.append(finding);
}

void Walk::checkWindow(walk::EntryRecord& record, kv::Form* form)
{
    // In the MDI area the form sits inside a sub-window, and the sub-window carries the maximised
    // state. A form without one is asked itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // The check goes one way: a listed form that opens in normal size is a finding, an unlisted
    // one that opens maximised is not.
    if (maximisedForms().contains(record.formClass) && !(sub ? sub->isMaximized() : form->isMaximized()))
        note(record, QStringLiteral("opens in a normal window, not maximised"));
    for (const walk::FormFault& fault : walk::layoutFaults(form))
        note(record, fault.text, fault.detail);
    for (const walk::FormFault& fault : walk::captionFaults(form))
        note(record, fault.text, fault.detail);
    // The sub-window is pictured rather than the form, so that the title bar is in the picture.
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : form;
    record.picture = walk::WalkReport::pictureName(record.caption);
    if (!frame->grab().save(QDir(m_report.folder()).filePath(record.picture)))
        note(record, QStringLiteral("its picture could not be saved"));
}

// Chooses the shop, presses "统计" and looks for rows. It is called for each opened window and
// returns at once when the entry's form class is not in StatisticsRuns. Windows stay open
// afterwards, for checkWindow to picture them with their results.
void Walk::runStatistics(walk::EntryRecord& record, kv::Form* form, QStringList& seam, WalkDialogs& dialogs)
{
    const StatisticsRun* run = nullptr;
    for (const StatisticsRun& r : StatisticsRuns)
        if (record.formClass == QString::fromUtf16(r.formClass))
            run = &r;
    if (!run)
        return;
    // visit() has already noted what opening the window reported; left in the list, those reports
    // would be noted again as caused by the button.
    seam.clear();
    const QString shop = QString::fromUtf16(run->shop);
    auto* box = form->findChild<kv::ButtonEdit*>(QStringLiteral("cxButtonEdit1"));
    QAbstractButton* press = buttonCaptioned(form, QStringLiteral("统计"));
    // Without the box or the button there is nothing to run, but the window is still checked and
    // closed by visit().
    if (!box || !press) {
        note(record, QStringLiteral("has no shop box or no button \"统计\" to run"));
        return;
    }
    // The answer to the picker is registered before the click that opens it, since the dialog
    // comes up while that click is being handled. The shop is captured by value, so the step does
    // not depend on this function's variables.
    dialogs.script().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
    });
    // The shop has to be chosen, and the events settled, before "统计" is pressed, so that the run
    // uses it.
    box->button()->click();
    kvtest::settleEvents();
    QTest::mouseClick(press, Qt::LeftButton);
    kvtest::settleEvents();
    for (const QString& report : std::as_const(seam))
        note(record, QStringLiteral("pressing \"统计\" shows %1").arg(seamFinding(report)));
    // One filled grid or cube is enough. Grids have to be visible to count, so rows in a hidden
    // one do not pass for a result; cubes are judged by their row count alone.
    bool rows = false;
    for (const kv::DataGrid* grid : form->findChildren<kv::DataGrid*>())
        rows = rows || (grid->isVisible() && grid->rowCount() > 0);
    for (kv::Cube* cube : form->findChildren<kv::Cube*>())
        rows = rows || cube->rowCount() > 0;
    // Rows are recorded as a note, which does not count as a finding; an empty result is a
    // finding.
    if (rows)
        record.notes.append(QStringLiteral("\"统计\" pressed for the shop %1: rows shown").arg(shop));
    else
        note(record, QStringLiteral("pressing \"统计\" for the shop %1 shows no rows").arg(shop));
}

// Closes the window the way a user would, reports what that brought up, and then removes by force
// what is left, so that the next entry starts with the windows in before.
void Walk::closeWindow(walk::EntryRecord& record, kv::Form* form, const QList<kv::Form*>& before, QStringList& seam,
                       WalkDialogs& dialogs)
{
    seam.clear();
    dialogs.setClosing(true);
    // Closing may delete the form. The guarded pointer then turns null, where the plain pointer
    // would dangle in the checks further down.
    QPointer<kv::Form> window(form);
    QString how;
    // The window's own button is tried first, then the sub-window's close box, and close() on the
    // form when it has neither.
    if (QAbstractButton* button = closeButton(form)) {
        // The caption is read before the click, because the button may be gone after it.
        how = QStringLiteral("its button \"%1\"").arg(button->text().remove(u'&').trimmed());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        how = QStringLiteral("the close box");
        sub->close();
    } else {
        how = QStringLiteral("closing");
        form->close();
    }
    kvtest::settleEvents();
    // Read before closing mode ends, which clears the list. Passing both arguments in one arg()
    // call keeps a "%1" inside the message text from being replaced.
    for (const QString& text : dialogs.confirmed())
        record.notes.append(QStringLiteral("closing it through %1 asks \"%2\" (answered Yes)").arg(how, text));
    dialogs.setClosing(false);
    for (const QString& report : std::as_const(seam))
        note(record, QStringLiteral("closing it through %1 shows %2").arg(how, seamFinding(report)));
    // The number of windows is compared, not the form alone: a form that is gone but left another
    // window behind is noted too.
    if (mdiChildren().size() != before.size()) {
        // Tells how the window survived: minimised, itself or its parent, or hidden. The suffix
        // stays empty when the form is deleted or still plainly visible. Minimised is tested
        // first, so a window that is both is called minimised.
        const QString state =
            !window ? QString()
            : window->isMinimized() || (window->parentWidget() && window->parentWidget()->isMinimized())
                ? QStringLiteral(" (minimised)")
            : !window->isVisible() ? QStringLiteral(" (hidden)")
                                   : QString();
        note(record, QStringLiteral("closing it through %1 leaves the window open%2").arg(how, state));
    }
    // Whatever the window did, it goes before the next entry opens.
    const QList<kv::Form*> left = mdiChildren();
    // Deleting a child changes the host's windows, so the loop runs over a list fetched
    // beforehand. Windows present before the visit are spared; further windows the entry opened go
    // as well.
    for (kv::Form* child : left) {
        if (!before.contains(child))
            delete child;
    }
    kvtest::settleEvents();
}

void Walk::loggedIn(const QStringList& seam)
{
    if (seam.isEmpty())
        return;
    // Login has no menu entry, so its reports get a record under the caption "登录". A known login
    // finding is therefore listed as "U001/登录: ..." with the operator's code in front.
    walk::EntryRecord record{QString(), QStringLiteral("登录"), {}, QStringLiteral("TLogin"), QString(), {}, {}};
    for (const QString& report : seam)
        note(record, QStringLiteral("logging in shows %1").arg(seamFinding(report)));
    m_report.add(record);
}

// Opens one entry, compares the windows before and after to find what it brought up, and hands the
// first new window on to be run, checked and closed. The seam is the list the script's failure
// reporter appends to; it is emptied before a step so that its reports can be put down to that
// step.
void Walk::visit(Tmain& main, const kvtest::MenuEntry& entry, QStringList& seam, WalkDialogs& dialogs)
{
    walk::EntryRecord record{entry.id, entry.caption, entry.path, entry.formClass, QString(), {}, {}};
    seam.clear();
    // Taken before the entry opens: windows missing from this list are the entry's own, and
    // closeWindow deletes those that remain.
    const QList<kv::Form*> before = mdiChildren();
    // A non-empty answer is the reason the entry could not be opened, noted as it stands.
    const QString unreachable = kvtest::openMenuEntry(main, entry);
    kvtest::settleEvents();
    if (!unreachable.isEmpty())
        note(record, unreachable);
    for (const QString& report : std::as_const(seam))
        note(record, QStringLiteral("opening it shows %1").arg(seamFinding(report)));
    QList<kv::Form*> opened;
    for (kv::Form* child : mdiChildren()) {
        if (!before.contains(child))
            opened.append(child);
    }
    if (opened.isEmpty()) {
        // An unreachable entry already has its finding; a second one for the missing window would
        // say the same thing twice.
        if (unreachable.isEmpty())
            note(record, QStringLiteral("no window opens"));
    } else {
        if (opened.size() > 1)
            note(record, QStringLiteral("%1 windows open").arg(opened.size()));
        // The order matters: the statistics run first so that the picture shows their rows, and
        // closing comes last because the form may not exist after it.
        runStatistics(record, opened.first(), seam, dialogs);
        checkWindow(record, opened.first());
        closeWindow(record, opened.first(), before, seam, dialogs);
    }
    // The report stores a copy, so the record is added once its findings and notes are complete.
    m_report.add(record);
}

// One operator's whole test: log in, visit the entries, write the pages, print the findings and
// fail on those that are not known.
void walkAs(const Operator& op)
{
    const QString code = QString::fromUtf16(op.code);
    const walk::KnownFindings known = walk::KnownFindings::load(QStringLiteral(KV_WALK_KNOWN_FINDINGS));
    Walk walk(code, known);
    kvtest::ShellRun shell;
    kv::DialogScript script;
    QStringList seam;
    // Unexpected dialogs are collected in seam instead of failing the test on the spot, so that
    // the walk goes on and can tie each to its entry. The lambda holds a reference to the list.
    script.setFailureReporter([&seam](const QString& text) { seam.append(text); });
    // Declared after the script, so it is destroyed first and the script is still there while this
    // handler is installed.
    WalkDialogs dialogs(script);
    // KV_WALK_ENTRIES="品牌维护,用户管理" walks those entries alone.
    const QStringList chosen = qEnvironmentVariable("KV_WALK_ENTRIES").split(u',', Qt::SkipEmptyParts);
    QSet<QString> visited;
    int entries = 0;
    try {
        shell.run(code, QString::fromUtf16(op.password), script, [&](Tmain& main) {
            const QList<kvtest::MenuEntry> all = kvtest::menuEntries(main);
            // At this point seam holds what the login brought up; the first visit empties it.
            walk.loggedIn(seam);
            for (const kvtest::MenuEntry& entry : all) {
                if (!chosen.isEmpty() && !chosen.contains(entry.caption))
                    continue;
                // A set of captions: two entries with the same caption are both visited but count
                // once in the total.
                visited.insert(entry.caption);
                walk.visit(main, entry, seam, dialogs);
            }
            entries = int(visited.size());
        });
    } catch (const std::exception& e) {
        // An exception ends this operator's test without writing the pages; the reports gathered
        // so far go into the failure message, as they may tell what stopped the walk.
        ADD_FAILURE() << code.toStdString() << ": " << e.what() << "; " << seam.join(u"; ").toStdString();
        return;
    }
    // With a selection, no entry at all is a fair result, since the operator may not have the
    // chosen ones.
    if (chosen.isEmpty()) {
        EXPECT_GT(entries, 0) << code.toStdString() << " sees no entry in the function tree";
    }

    QStringList vanished;
    const QStringList seenLines = walk.seen();
    const QSet<QString> seen(seenLines.begin(), seenLines.end());
    for (const QString& line : known.of(code)) {
        // A known finding has vanished only if its entry was visited in this run. With
        // KV_WALK_ENTRIES set to one entry, the lines of the others are left alone.
        if (!seen.contains(line) && visited.contains(walk::findingEntry(line)))
            vanished.append(line);
    }
    // Written before the expectation at the end, so the pages are there to look at when the test
    // fails.
    const QString index = walk.write(vanished);

    std::cout << "walk: " << code.toStdString() << ": " << entries << " entries, " << walk.fresh().size()
              << " findings, " << walk.knownSeen().size() << " known\n";
    for (const QString& line : walk.knownSeen())
        std::cout << "walk: known finding " << line.toStdString() << '\n';
    for (const QString& line : walk.fresh())
        std::cout << "walk: finding " << line.toStdString() << '\n';
    for (const QString& line : std::as_const(vanished))
        std::cout << "walk: known finding no longer occurs (drop it from known-findings.txt): " << line.toStdString()
                  << '\n';
    std::cout << "walk: pictures and findings in " << index.toStdString() << std::endl;
    // Fresh findings fail the test, all in one message; known and vanished ones are just printed.
    EXPECT_TRUE(walk.fresh().isEmpty()) << walk.fresh().size() << " findings of " << code.toStdString() << ":\n"
                                        << walk.fresh().join(u'\n').toStdString();
}

// One test per operator, so each can be run alone; each empties its own folder and leaves the
// other operators' sections in the index.
TEST(Walk, Administrator) { walkAs(Operators[0]); }

TEST(Walk, ShopOperator) { walkAs(Operators[1]); }

TEST(Walk, ShopSupplyOperator) { walkAs(Operators[2]); }

} // namespace
