/*
 * Lets the user pick entries by moving them between a list of choices and a list of chosen ones.
 * The arrow buttons and double clicks share the same two handlers, which move one entry and keep
 * the buttons in step with the lists. OK and Cancel end the modal run through the modal result.
 * The static chooseOne wraps the whole run for a single code: it queries the rows, fills the
 * lists, shows the form and turns the chosen entry back into its code.
 */
#include "ChoiseAreaUnit.h"

#include <memory>

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Moves the selected entry of from to the end of to and selects the entry now at its place.
bool moveEntry(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    // Qt can keep a current item that is not selected, so a valid current row alone is not enough
    // to move something.
    if (row < 0 || !from->currentItem() || !from->currentItem()->isSelected()) {
        kv::showMessage(QStringLiteral("请指定要求选择的区域"));
        return false;
    }
    to->addItem(from->takeItem(row)); // the list takes the item over
    // The index is held within the shortened list: taking row 2 of three entries selects row 1,
    // taking row 0 selects the new row 0.
    if (from->count() > 0)
        from->setCurrentRow(qMin(row, from->count() - 1));
    return true;
}

} // namespace

TChoiseArea::TChoiseArea()
{
    setObjectName(QStringLiteral("ChoiseArea"));
    setCaption(QStringLiteral("区域选择"));
    setFormStyle(kv::FormStyle::StayOnTop);
    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("未选项"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("已选项"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    NAreaList = new QListWidget(this);
    NAreaList->setObjectName(QStringLiteral("NAreaList"));
    AreaList = new QListWidget(this);
    AreaList->setObjectName(QStringLiteral("AreaList"));
    btnAdd = button(this, "btnAdd", QStringLiteral(">"));
    btnDelete = button(this, "btnDelete", QStringLiteral("<"));
    RzBitBtn1 = button(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = button(this, "RzBitBtn2", QStringLiteral("取消"));
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnAdd);
    middle->addWidget(btnDelete);
    middle->addStretch();
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(NAreaList, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(AreaList, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    grid->addLayout(buttons, 2, 0, 1, 3);

    kv::connect(btnAdd, &QPushButton::clicked, this, &TChoiseArea::btnAddClick);
    // A double click makes its entry the current one, so the handlers need no item argument and
    // read the current row themselves.
    kv::connect(NAreaList, &QListWidget::itemDoubleClicked, this, &TChoiseArea::btnAddClick);
    kv::connect(btnDelete, &QPushButton::clicked, this, &TChoiseArea::btnDeleteClick);
    kv::connect(AreaList, &QListWidget::itemDoubleClicked, this, &TChoiseArea::btnDeleteClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TChoiseArea::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TChoiseArea::RzBitBtn2Click);
}

// With an entry already chosen, adding is blocked until btnDeleteClick moves one back, which
// enables the button again.
void TChoiseArea::doShow()
{
    if (AreaList->count() > 0)
        btnAdd->setEnabled(false);
}

void TChoiseArea::btnAddClick()
{
    if (!moveEntry(NAreaList, AreaList))
        return;
    // The source list has just lost an entry and may be empty; the target list has just gained
    // one, so the opposite button can be enabled without a check.
    if (NAreaList->count() == 0)
        btnAdd->setEnabled(false);
    btnDelete->setEnabled(true);
}

void TChoiseArea::btnDeleteClick()
{
    if (!moveEntry(AreaList, NAreaList))
        return;
    if (AreaList->count() == 0)
        btnDelete->setEnabled(false);
    btnAdd->setEnabled(true);
}

void TChoiseArea::RzBitBtn1Click()
{
    // The limit is checked at OK, not while entries are moved. An empty list passes, and chooseOne
    // reports it as an empty code.
    if (SingleChoice && AreaList->count() > 1) {
        kv::showMessage(QStringLiteral("此次操作只能单选！！！"));
        return;
    }
    setModalResult(kv::mrOk);
}

void TChoiseArea::RzBitBtn2Click() { setModalResult(kv::mrCancel); }

// Codes must not contain "-" themselves: "A12---North" gives "A12", but "A-1---North" would give
// "A". An entry without a dash is returned whole.
QString TChoiseArea::entryCode(const QString& entry) { return entry.section(QLatin1Char('-'), 0, 0).trimmed(); }

QString TChoiseArea::entryName(const QString& entry)
{
    // Skips the three dashes that entryText writes: in "A12---North" the first dash is at 3, so
    // the name starts at 6. An entry without a dash has an empty name.
    const int dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : entry.mid(dash + 3).trimmed();
}

QString TChoiseArea::entryText(const QString& code, const QString& name) { return code + QStringLiteral("---") + name; }

bool TChoiseArea::chooseOne(const QString& caption, const QString& sql, const QString& current, QString& chosen,
                            const QString& extraEntry, const QSet<QString>& left, bool withErrorText)
{
    // The unique_ptr frees the form on each way out: OK, Cancel and the exception.
    auto chooser = std::make_unique<TChoiseArea>();
    try {
        chooser->NAreaList->clear();
        chooser->AreaList->clear();
        chooser->setCaption(caption);
        kv::DataSet rows;
        OpenServerQuery(sql, QString(), rows);
        const QString now = current.trimmed();
        bool extraFound = false;
        for (int row = 0; row < rows.recordCount(); ++row) {
            const QString code = rows.valueAt(row, 0).toString().trimmed();
            // Noted before the left check, so an extra entry whose code is among the rows but left
            // out is not brought back as a choice.
            extraFound = extraFound || code == entryCode(extraEntry);
            if (left.contains(code))
                continue;
            // The statement must give the code in column 0 and the name in column 1; field names
            // play no part. An empty current never matches, even if a row has an empty code.
            const QString entry = entryText(code, rows.valueAt(row, 1).toString().trimmed());
            (code == now && !now.isEmpty() ? chooser->AreaList : chooser->NAreaList)->addItem(entry);
        }
        if (!extraEntry.isEmpty() && !extraFound)
            chooser->NAreaList->addItem(extraEntry);
        if (chooser->NAreaList->count() > 0)
            chooser->NAreaList->setCurrentRow(0);
        chooser->SingleChoice = true;
        // On Cancel, chosen keeps the value the caller passed in.
        if (chooser->showModal() != kv::mrOk)
            return false;
    } catch (...) {
        // The error text must be fetched inside the handler, while std::current_exception still
        // refers to the caught error. The EAbort then takes its place for the caller.
        kv::messageDlg(QStringLiteral("远程连接错误！！！！")
                           + (withErrorText ? kv::Application::exceptionText(std::current_exception()) : QString()),
                       kv::MessageKind::Warning);
        throw kv::EAbort();
    }
    // Reading item 0 is enough, since RzBitBtn1Click lets at most one entry through.
    chosen = chooser->AreaList->count() == 0 ? QString() : entryCode(chooser->AreaList->item(0)->text());
    return true;
}

KV_REGISTER_CLASS(TChoiseArea)
