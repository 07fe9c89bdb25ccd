/*
 * Builds the common pieces of a document search window and turns what was chosen in them into SQL
 * text. A derived window calls the builders from top to bottom: the input grid before its labels
 * and edits, the result grid before its menu, since the later pieces use the pointers set by the
 * earlier ones. The search button, the double click and the menu lead to virtual handlers that the
 * derived window supplies. Those handlers can take the state conditions, the quoted numbers of the
 * selected rows and the final hand-back statement from the helpers here.
 */
#include "kv/docsearch/DocSearchUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

TDocSearchForm::TDocSearchForm(const QString& name)
{
    setObjectName(name);
    setCaption(QStringLiteral("单据查找"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    m_layout = new QVBoxLayout(this);
}

TDocSearchForm::~TDocSearchForm() = default;

void TDocSearchForm::doClose(kv::CloseAction& action)
{
    // The pointer stays null until addGrid runs, so a window without a result grid can close as
    // well.
    if (m_found)
        m_found->close();
    action = kv::CloseAction::Free;
}

bool TDocSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    // Keys are swallowed only for edits registered through fillByPicker; other watched objects go
    // straight to the base class.
    if (event->type() == QEvent::KeyPress && m_pickerEdits.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace) {
            // The cast holds because fillByPicker is the only place that adds to the list, and it
            // takes QLineEdit pointers.
            auto* edit = static_cast<QLineEdit*>(watched);
            edit->clear();
            pickerEditCleared(edit);
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

void TDocSearchForm::addInputGrid()
{
    m_inputs = new QGridLayout;
    m_layout->addLayout(m_inputs);
}

QLabel* TDocSearchForm::addLabel(const QString& text, int row, int column)
{
    auto* label = new QLabel(text, this);
    // Each logical column takes two grid columns: logical column 1 puts its label in grid column 2
    // and its input in 3. addInputGrid must have run before.
    m_inputs->addWidget(label, row, column * 2);
    return label;
}

void TDocSearchForm::addInput(QWidget* input, int row, int column) { m_inputs->addWidget(input, row, column * 2 + 1); }

QLineEdit* TDocSearchForm::addTextEdit(const char* name, int row, int column)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    addInput(edit, row, column);
    return edit;
}

kv::ButtonEdit* TDocSearchForm::addButtonEdit(const char* name, int row, int column)
{
    auto* edit = new kv::ButtonEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    addInput(edit, row, column);
    return edit;
}

QDateEdit* TDocSearchForm::dateEdit(const char* name)
{
    auto* edit = new QDateEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

void TDocSearchForm::typeCapitals(QLineEdit* edit)
{
    // textEdited reports typing only, so the setText below does not bring the handler back in.
    // setText also moves the cursor to the end, hence the saved position: typing "b" between "A"
    // and "C" gives "ABC" with the cursor still at 2.
    kv::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
        if (typed != typed.toUpper()) {
            const int at = edit->cursorPosition();
            edit->setText(typed.toUpper());
            edit->setCursorPosition(at);
        }
    });
}

void TDocSearchForm::fillByPicker(QLineEdit* edit)
{
    edit->installEventFilter(this);
    m_pickerEdits << edit;
}

// Empty by default; a window overrides it when clearing an edit must also drop something kept
// beside the text, such as a condition.
void TDocSearchForm::pickerEditCleared(QLineEdit*) {}

void TDocSearchForm::pickDateOnClick(kv::ButtonEdit* edit)
{
    kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
        TSelectDateCon picker;
        // The picker starts from the server's date, not from the date already in the edit;
        // cancelling leaves the edit's text alone.
        picker.SetDate(ShortDateText(GetServerDate()));
        if (picker.showModal() == kv::mrOk)
            edit->setText(picker.GetDate());
    });
}

void TDocSearchForm::showLastMonth(QLineEdit* from, QLineEdit* to)
{
    const QDate today = GetServerDate();
    // addMonths keeps to the length of the month, so 31 March goes back to the last day of
    // February.
    from->setText(today.addMonths(-1).toString(Qt::ISODate));
    to->setText(today.toString(Qt::ISODate));
}

void TDocSearchForm::showLastMonth(QDateEdit* from, QDateEdit* to)
{
    const QDate today = GetServerDate();
    from->setDate(today.addMonths(-1));
    to->setDate(today);
}

void TDocSearchForm::clearEdits(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits)
        if (edit)
            edit->clear();
}

QHBoxLayout* TDocSearchForm::addRow()
{
    auto* row = new QHBoxLayout;
    m_layout->addLayout(row);
    return row;
}

QGroupBox* TDocSearchForm::stateGroup(const char* name, const char* setItem, const char* unsetItem)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(group);
    // The order of creation is the contract with stateIndex: 0 is the flag set, 1 not set, 2 全部.
    for (const QString& caption : {QString::fromUtf8(setItem), QString::fromUtf8(unsetItem), QStringLiteral("全部")})
        row->addWidget(new QRadioButton(caption, group));
    chooseAll(group);
    return group;
}

void TDocSearchForm::chooseAll(QGroupBox* group)
{
    // The item is recognised by its caption, so the text here and in stateGroup must stay the
    // same. Radio buttons under one parent exclude each other, and checking 全部 releases the
    // earlier choice.
    for (QRadioButton* item : group->findChildren<QRadioButton*>())
        item->setChecked(item->text() == u"全部");
}

int TDocSearchForm::stateIndex(const QGroupBox* group)
{
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

QString TDocSearchForm::stateConditions(const QGroupBox* executed, const QGroupBox* checked, const QGroupBox* accepted,
                                        const QGroupBox* sent)
{
    const auto condition = [](const QGroupBox* group, const char* flag) {
        if (!group || group->isHidden())
            return QString();
        switch (stateIndex(group)) {
        case 0: return QStringLiteral("  and %1=1 ").arg(QLatin1String(flag));
        // A null flag counts as not set. The parentheses keep the "or" from reaching into the
        // conditions joined before and after.
        case 1: return QStringLiteral(" and  (%1=0 or %1 is null)").arg(QLatin1String(flag));
        default: return QString();
        }
    };
    // Each piece brings its own leading "and": 执行 on item 0 and 审核 on item 1 give "Executed=1"
    // followed by "(Checked=0 or Checked is null)", each behind an "and". The caller must put a
    // condition before the result or strip the first "and".
    return condition(executed, "Executed") + condition(checked, "Checked") + condition(accepted, "Acception")
           + condition(sent, "Send");
}

void TDocSearchForm::addSearchButtons(QBoxLayout* row)
{
    RzBitBtn1 = new QToolButton(this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("检索"));
    RzBitBtn2 = new QToolButton(this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    row->addWidget(RzBitBtn1);
    row->addWidget(RzBitBtn2);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { close(); });
}

void TDocSearchForm::addGrid(kv::DataSet& found, const std::vector<TDocSearchColumn>& columns,
                             const QStringList& flagFields)
{
    // Only the address is kept, so the set must live as long as the window uses it.
    m_found = &found;
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setMultiSelect(true);
    for (const TDocSearchColumn& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const int index = DBGridEh1->addColumn(field, c.title);
        if (flagFields.contains(field))
            DBGridEh1->setColumnCheckBox(index, QStringLiteral("1"), QStringLiteral("0"));
    }
    DBGridEh1->setDataSet(&found);
    m_layout->addWidget(DBGridEh1, 1);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { N1Click(); });
}

QMenu* TDocSearchForm::addGridMenu()
{
    // Needs the grid from addGrid, which also sets the m_found that the title click sorts.
    DBGridEh1->setTitleButtons(true);
    auto* menu = new QMenu(DBGridEh1);
    N1 = menu->addAction(QStringLiteral("具体数据"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setVisible(false);
    N2 = menu->addAction(QStringLiteral("全部记录"));
    N2->setObjectName(QStringLiteral("N2"));
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    kv::connect(DBGridEh1, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& at) { menu->popup(DBGridEh1->mapToGlobal(at)); });
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { ToggleADOSort(m_found, field); });
    return menu;
}

QString TDocSearchForm::chosenNumbers() const
{
    QString list;
    if (m_found && m_found->isActive()) {
        // The current row is noted and set again before the controls are enabled, so the grid does
        // not show the walk through the selected rows.
        const int current = m_found->recNo();
        m_found->disableControls();
        list = quotedSqlList(*m_found, DBGridEh1->selectedRows(), m_found->fieldByName(u"DJBH"));
        m_found->setRecNo(current);
        m_found->enableControls();
    }
    // The list ends in a comma, which goes here: 'A1','A2', becomes 'A1','A2'. On an empty list
    // chop does nothing.
    list.chop(1);
    return list;
}

void TDocSearchForm::sayNoneChosen()
{
    kv::messageBox(QStringLiteral("请选择需要检索的记录！"), QString(), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
}

QString TDocSearchForm::handBackStatement(const QString& head, const QString& numbers)
{
    // The head must end where a condition can follow, for example in "where". The numbers must not
    // be empty, as "in ()" is not valid SQL.
    return head + QStringLiteral(" djbh in (") + numbers + QStringLiteral(") Order by DJBH");
}
