/*
 * Common frame of the warehouse analysis windows: a condition panel, a row of choices and options
 * built from AnalyzeParams, and a stack of views whose first page is the cube. Showing the window
 * resets the conditions and loads the cube layout. A run checks the conditions, stores the header
 * lines, then calls openResult, showRows and finishRun in that order; at this level finishRun does
 * nothing and runStatement is empty. The remaining helpers turn the chosen values into pieces of
 * SQL text. Boxes and option groups are looked up by object name, so those names must match the
 * parameters.
 */
#include "StorageAnalyzeBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace warehouse {

StatPickerBox AnalyzeWarehouseBox(const QString& prefix, const QString& name, const QString& caption,
                                  const QString& required)
{
    return {name,  caption,  StatPicker::Storage, QStringLiteral("仓库多选"), prefix, false, required, QString(),
            false, QString()};
}

StatPickerBox AnalyzeProductBox()
{
    return {QStringLiteral("cxButtonEdit2"),
            QStringLiteral("商品"),
            StatPicker::Product,
            QStringLiteral("商品多选"),
            QStringLiteral(" and  ProductID "),
            false,
            QString(),
            QString(),
            false,
            QString()};
}

// Both boxes are disabled, so they stay on "全部" and the user cannot change them. They still exist
// under their names, so choiceText and choicePiece work for them as for active boxes.
QVector<AnalyzeChoice> AnalyzeIdleStates()
{
    return {{QStringLiteral("cxComboBox1"),
             QStringLiteral("验收"),
             {QStringLiteral("全部"), QStringLiteral("已验收"), QStringLiteral("未验收")},
             QStringLiteral("全部"),
             false},
            {QStringLiteral("cxComboBox2"),
             QStringLiteral("发出"),
             {QStringLiteral("全部"), QStringLiteral("已发出"), QStringLiteral("未发出")},
             QStringLiteral("全部"),
             false}};
}

// The name and the order of the captions matter: viewName looks up cxRadioGroup1 and takes index
// 1, "按单据日期", as the signal to read the other view.
AnalyzeOption AnalyzeDateBasis()
{
    return {QStringLiteral("cxRadioGroup1"), {QStringLiteral("按验收发出日期"), QStringLiteral("按单据日期")}};
}

TStorageAnalyzeBase::TStorageAnalyzeBase(const AnalyzeParams& params) : m_params(params)
{
    // buildLayout reads m_params, which the initializer list has already set by then.
    setObjectName(params.formName);
    setCaption(params.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    buildLayout();
}

TStorageAnalyzeBase::~TStorageAnalyzeBase() = default;

void TStorageAnalyzeBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    Condition = new TStatCondition(m_params.condition, this);
    layout->addWidget(Condition);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(new QLabel(QStringLiteral("品牌"), this));
    Brand = new QLineEdit(this);
    Brand->setObjectName(QStringLiteral("cxButtonEdit1"));
    row->addWidget(Brand);
    for (const AnalyzeChoice& c : m_params.choices) {
        row->addWidget(new QLabel(c.caption, this));
        auto* box = new QComboBox(this);
        box->setObjectName(c.name);
        box->addItems(c.items);
        box->setCurrentText(c.initial);
        box->setEnabled(c.enabled);
        // Appended in the order of m_params.choices, because doShow pairs the two lists by index
        // when it restores the initial texts.
        m_choices.append(box);
        row->addWidget(box);
    }
    for (const AnalyzeOption& o : m_params.options) {
        auto* group = new QButtonGroup(this);
        group->setObjectName(o.name);
        for (int i = 0; i < o.captions.size(); ++i) {
            auto* radio = new QRadioButton(o.captions.at(i), this);
            // The index is added to the group name, so cxRadioGroup1 gives cxRadioGroup10 and
            // cxRadioGroup11. The same index is the button id that option returns.
            radio->setObjectName(o.name + QString::number(i));
            group->addButton(radio, i);
            row->addWidget(radio);
        }
        // Button 0 is used without a test, so an option must come with at least one caption. With
        // it checked, option never starts at -1 for an existing group.
        group->button(0)->setChecked(true);
        m_options.append(group);
    }

    const auto button = [this, row](const QString& name, const QString& caption) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        row->addWidget(b);
        return b;
    };
    RzBitBtn1 = button(QStringLiteral("RzBitBtn1"), QStringLiteral("统计"));
    MenuButton = button(QStringLiteral("RzMenuButton1"), m_params.menuCaption);
    RzBitBtn2 = button(QStringLiteral("RzBitBtn2"), QStringLiteral("退出"));
    row->addStretch(1);
    MenuButton->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(MenuButton);
    const auto entry = [this](const QString& name, const QString& caption) {
        QAction* a = m_menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    EXCEL1 = entry(QStringLiteral("EXCEL1"), QStringLiteral("导出EXCEL"));
    // The names N5 and N6 follow the position in the menu and not the action, so N5 saves in one
    // order and shows in the other. The connections below use the member pointers and are right in
    // both cases.
    if (m_params.menuOrder == AnalyzeMenuOrder::SaveShowClear) {
        SaveFormat = entry(QStringLiteral("N5"), QStringLiteral("保存格式"));
        ShowFormat = entry(QStringLiteral("N6"), QStringLiteral("显示格式"));
    } else {
        ShowFormat = entry(QStringLiteral("N5"), QStringLiteral("显示格式"));
        SaveFormat = entry(QStringLiteral("N6"), QStringLiteral("保存格式"));
    }
    ClearFormat = entry(QStringLiteral("N7"), QStringLiteral("清除格式"));
    MenuButton->setMenu(m_menu);

    Views = new QStackedWidget(this);
    Cube = new TStatCube(m_params.listName, Views);
    Views->addWidget(Cube);
    layout->addWidget(Views, 1);

    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { EXCEL1Click(); });
    kv::connect(SaveFormat, &QAction::triggered, this, [this] { saveFormatClick(); });
    kv::connect(ShowFormat, &QAction::triggered, this, [this] { showFormatClick(); });
    kv::connect(ClearFormat, &QAction::triggered, this, [this] { clearFormatClick(); });
    // Double clicks go to cubeDblClick, which does nothing at this level.
    kv::connect(Cube->view(), &kv::CubeGrid::dblClick, this, [this] { cubeDblClick(); });
}

kv::DataSet* TStorageAnalyzeBase::result() const { return Cube->result(); }

kv::DataSet* TStorageAnalyzeBase::layoutQuery() const { return Cube->layoutQuery(); }

// Returns null for a name that is not among the choices; callers have to test for it, as
// choiceText does.
QComboBox* TStorageAnalyzeBase::choice(const QString& name) const
{
    for (QComboBox* box : m_choices)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

QString TStorageAnalyzeBase::choiceText(const QString& name) const
{
    QComboBox* box = choice(name);
    return box ? box->currentText() : QString();
}

QButtonGroup* TStorageAnalyzeBase::optionGroup(const QString& name) const
{
    for (QButtonGroup* group : m_options)
        if (group->objectName() == name)
            return group;
    return nullptr;
}

// Gives the id of the checked button, counted from 0, or -1 when no group has the name.
int TStorageAnalyzeBase::option(const QString& name) const
{
    QButtonGroup* group = optionGroup(name);
    return group ? group->checkedId() : -1;
}

// An unknown group or an index without a button is ignored and the present selection stays.
void TStorageAnalyzeBase::setOption(const QString& name, int index)
{
    QButtonGroup* group = optionGroup(name);
    if (group && group->button(index))
        group->button(index)->setChecked(true);
}

void TStorageAnalyzeBase::addView(QWidget* view) { Views->addWidget(view); }

// QStackedWidget can only switch to a widget it already holds, so a view must go through addView
// first.
void TStorageAnalyzeBase::showView(QWidget* view) { Views->setCurrentWidget(view); }

// Finds the field among the row fields of the cube, ignoring case, and reads its heading at the
// first selected row. Empty when the field is not on the row axis or nothing is selected.
QString TStorageAnalyzeBase::selectedRowHeading(const QString& field) const
{
    kv::Cube* cube = Cube->cube();
    const kv::CubeFieldList rows = cube->rowFields();
    for (int i = 0; i < rows.count(); ++i) {
        if (rows.field(i)->name().compare(field, Qt::CaseInsensitive) != 0)
            continue;
        const int start = Cube->view()->selStartRow();
        // rowHeading is given the level counted from 1 while the loop counts from 0: the second
        // row field, i = 1, is level 2.
        return start < 0 ? QString() : cube->rowHeading(start, i + 1);
    }
    return {};
}

// Only index 1 picks the view by document date. Index 0, and the -1 of a window without the option
// group, both give VW_CKJXCMX. The leading space lets the name follow a keyword directly.
QString TStorageAnalyzeBase::viewName() const
{
    return option(QStringLiteral("cxRadioGroup1")) == 1 ? QStringLiteral(" VM_CKJXCMXByDJRQ")
                                                        : QStringLiteral(" VW_CKJXCMX");
}

QString TStorageAnalyzeBase::quoted(const QString& value)
{
    return QLatin1Char('\'') + doubledQuotes(value) + QLatin1Char('\'');
}

// Every argument is sent as quoted text, numbers included: procedure P with the arguments 1 and 2
// gives exec P '1','2'. An empty argument becomes '' and keeps its place, so the positions of the
// later ones do not shift.
QString TStorageAnalyzeBase::callText(const QString& procedure, const QStringList& arguments)
{
    QStringList parts;
    for (const QString& a : arguments)
        parts.append(quoted(a));
    return QStringLiteral("exec ") + procedure + QLatin1Char(' ') + parts.join(QLatin1Char(','));
}

// The items are compared with the displayed text, so they must be written exactly as in the
// choice's list. The first match wins; a state without a pair adds no condition.
QString TStorageAnalyzeBase::choicePiece(const QString& name, const QVector<QPair<QString, QString>>& pieces) const
{
    const QString state = choiceText(name);
    for (const auto& [item, piece] : pieces)
        if (item == state)
            return piece;
    return {};
}

// Only the closing quote is added here, so prefix must end with the opening one: the prefix " and
// DJRQ>='" and the day 2024-01-05 give " and DJRQ>='2024-01-05'". A blank date yields no piece at
// all.
QString TStorageAnalyzeBase::datePiece(const QString& date, const QString& prefix) const
{
    const QString day = Condition->dateText(date);
    return day.isEmpty() ? QString() : prefix + day + QLatin1Char('\'');
}

// Cuts four characters, the length of " and", without looking at them, so the text must begin with
// exactly that. " and CKDM " becomes " CKDM ", and an empty text stays empty.
QString TStorageAnalyzeBase::withoutLeadingAnd(const QString& pieces) { return pieces.mid(4); }

QString TStorageAnalyzeBase::pickedCondition(const QString& product, const QString& warehouse) const
{
    return Condition->condition(product) + Condition->condition(warehouse);
}

QStringList TStorageAnalyzeBase::standardHeader(const QString& dates, const QString& warehouse,
                                                const QString& product) const
{
    return {QStringLiteral("日期: ") + dates, QStringLiteral("仓库：") + Condition->text(warehouse),
            QStringLiteral("品牌：") + Brand->text().trimmed(), QStringLiteral("商品：") + Condition->text(product)};
}

// Takes the text as the date box displays it, for reading; datePiece uses dateText of the panel
// for SQL. Empty when there is no such box.
QString TStorageAnalyzeBase::shownDate(const QString& date) const
{
    QDateEdit* e = Condition->date(date);
    return e ? e->text().trimmed() : QString();
}

// A figure becomes a decimal with 18 digits, 4 of them after the point, and has no size; any other
// field is a string of up to 100 characters.
void TStorageAnalyzeBase::declareFields(kv::DataSet* set, const QVector<AnalyzeField>& fields)
{
    for (const AnalyzeField& f : fields) {
        kv::FieldDef def;
        def.name = QString::fromLatin1(f.name);
        def.displayLabel = QString::fromUtf8(f.label);
        def.type = f.figure ? kv::FieldType::Decimal : kv::FieldType::String;
        def.size = f.figure ? 0 : 100;
        def.precision = f.figure ? 18 : 0;
        def.scale = f.figure ? 4 : 0;
        set->addField(def);
    }
}

void TStorageAnalyzeBase::addAreaLevels(kv::DataSet* set)
{
    kv::guard([set] { AddAreaLevelFields(set); });
}

void TStorageAnalyzeBase::doShow()
{
    // A failing rights query is reported and the window still opens, with the export entry left as
    // visible as it was.
    try {
        EXCEL1->setVisible(HasRightsItem(m_params.exportRight));
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
    kv::guard([this] { Condition->prepare(); });
    Brand->clear();
    // Goes by index through both lists, which buildLayout filled in the same order. The radio
    // options are not reset here and keep their last selection.
    for (int i = 0; i < m_choices.size(); ++i)
        m_choices.at(i)->setCurrentText(m_params.choices.at(i).initial);
    kv::guard([this] { loadLayout(); });
}

void TStorageAnalyzeBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TStorageAnalyzeBase::loadLayout() { Cube->loadLayout(); }

bool TStorageAnalyzeBase::confirmRun() { return true; }

QString TStorageAnalyzeBase::runStatement() const { return {}; }

void TStorageAnalyzeBase::openResult() { OpenServerQuery(runStatement(), QString(), *result()); }

void TStorageAnalyzeBase::showRows() { Cube->refresh(); }

void TStorageAnalyzeBase::finishRun() {}

void TStorageAnalyzeBase::cubeDblClick() {}

void TStorageAnalyzeBase::RzBitBtn1Click()
{
    // Nothing has been changed yet at this point, so a missing condition or a refused run leaves
    // the previous result on screen.
    if (!Condition->checkRequired() || !confirmRun())
        return;
    kv::application().processMessages();
    ShowWaitMessage(QStringLiteral("正在统计数据，请稍候..."));
    kv::Cube* cube = Cube->cube();
    kv::DataSet* set = result();
    // With this parameter the cube neither refreshes itself nor takes input while the result is
    // being replaced; showRows then refreshes it once.
    if (m_params.cubeOffDuringRun) {
        cube->setAutoDataRefresh(false);
        Cube->setEnabled(false);
    }
    // Shared by the success and the failure path, so whatever is switched off for a run has to be
    // switched on again in here. An empty wait message ends the waiting display.
    const auto restore = [&] {
        set->enableControls();
        if (m_params.cubeOffDuringRun) {
            Cube->setEnabled(true);
            cube->setAutoDataRefresh(true);
        }
        ShowWaitMessage(QString());
    };
    try {
        // Windows without a date range leave fromDate empty and skip the ordering. It has to come
        // before the header lines and the query, since both may read the dates.
        if (!m_params.fromDate.isEmpty())
            Condition->orderDates(m_params.fromDate, m_params.toDate);
        set->close();
        // The header is fixed at the time of the run, so an export describes the conditions behind
        // the result even if the boxes have been changed since.
        HeaderLines = headerLines();
        set->disableControls();
        openResult();
        showRows();
        finishRun();
    } catch (...) {
        // Restored before the message opens, so the wait text is gone and the controls work again
        // while the dialog is up.
        restore();
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    restore();
}

void TStorageAnalyzeBase::RzBitBtn2Click() { close(); }

// Takes the header lines stored by the last run and does not read the condition boxes again.
void TStorageAnalyzeBase::EXCEL1Click() { Cube->exportExcel(m_params.exportTitle, HeaderLines); }

void TStorageAnalyzeBase::saveFormatClick()
{
    kv::guard([this] { Cube->saveLayout(); });
}

void TStorageAnalyzeBase::showFormatClick()
{
    kv::guard([this] { Cube->setupFields(); });
}

void TStorageAnalyzeBase::clearFormatClick()
{
    kv::guard([this] { Cube->clearLayout(m_params.reloadAfterClear); });
}

} // namespace warehouse
