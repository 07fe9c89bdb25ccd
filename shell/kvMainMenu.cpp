// Tmain's function tree, main menu and the opening of module forms.
#include <functional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kv/data/DataSet.h"
#include "kv/framework/ModuleLoader.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/shell/BeginPosBussinessUnit.h"
#include "kv/shell/EndPosBussinessUnit.h"
#include "kv/shell/MonthEndPass.h"
#include "kv/shell/RefurbishUnit.h"
#include "kv/shell/kvMain.h"
#include "kv/widgets/DockPanel.h"

namespace {

constexpr int RecordRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;
// Keeps an item's original caption once ApplyPropertyCaptions has replaced the visible one.
constexpr char LookupKeyProperty[] = "LookupKey";
constexpr char RecordProperty[] = "MenuNodeRecord";

// The values index the pixmap array in setNodeImage, so both must keep the same order.
enum NodeImage { ClosedGroup = 0, ExpandedGroup = 1, Function = 2 };

// The position gives the column: the third caption has index 2 and stands for SpProperty3 in the
// Information table. Reordering the list would attach the wrong names.
const QStringList& propertyCaptions()
{
    static const QStringList captions = {
        QStringLiteral("属性一"), QStringLiteral("属性二"), QStringLiteral("属性三"),
        QStringLiteral("属性四"), QStringLiteral("属性五"), QStringLiteral("属性六"),
        QStringLiteral("属性七"), QStringLiteral("属性八"), QStringLiteral("属性九"),
    };
    return captions;
}

QString field(kv::DataSet& set, const char* name) { return set.fieldByName(name).asString(); }

// The ModuleIDs that occur as a part of some function's Mop (split at "-" and blanks): the groups shown.
QSet<QString> shownModuleIds(kv::DataSet& functions)
{
    // A Mop of "001-002" yields 001 and 002, so one function makes both its group and the group
    // above visible. Repeated parts collapse in the set.
    static const QRegularExpression separators(QStringLiteral("[- ]"));
    QSet<QString> ids;
    for (functions.first(); !functions.eof(); functions.next()) {
        for (const QString& part : field(functions, "Mop").split(separators, Qt::SkipEmptyParts))
            ids.insert(part);
    }
    return ids;
}

bool isShown(kv::DataSet& groups, const QSet<QString>& shown)
{
    return shown.contains(field(groups, "ModuleID").trimmed());
}

// The Mop of a group's parent as the parent's Mop reads without "-": the group's without "-" and
// without its own three characters.
QString parentMopKey(const QString& mop)
{
    // For "001-002" the dashes go first, giving 001002, and the last three characters next,
    // leaving 001. A plain "001" leaves nothing, which marks a top group; a shorter text also
    // becomes empty.
    QString key = mop;
    key.remove(u'-');
    key.chop(3);
    return key.trimmed();
}

QString withoutDashes(QString mop) { return mop.remove(u'-'); }

// A missing node, or one without a record, gives an empty record, so callers can compare fields
// without a null check.
MenuNodeRecord recordOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, RecordRole).value<MenuNodeRecord>() : MenuNodeRecord{};
}

// The first node in tree order (each node before its children) that matches.
template <typename Match>
QTreeWidgetItem* findNode(QTreeWidget* tree, Match match)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (match(recordOf(*it)))
            return *it;
    }
    return nullptr;
}

// nullptr: the group is a top node.
QTreeWidgetItem* FindParentNode(QTreeWidget* tree, const QString& mop)
{
    const QString key = parentMopKey(mop);
    if (key.isEmpty())
        return nullptr;
    return findNode(tree, [&](const MenuNodeRecord& r) { return withoutDashes(r.Mop) == key; });
}

// Compares the whole Mop with its dashes. Functions carry the same Mop as their group, but the
// group comes before its children in tree order and is therefore the one found.
QTreeWidgetItem* FindNodeByMop(QTreeWidget* tree, const QString& mop)
{
    return findNode(tree, [&](const MenuNodeRecord& r) { return r.Mop == mop; });
}

// image must be one of the NodeImage values, since it is used unchecked as the array index. It is
// also stored on the node so that nodeImage can report it.
void setNodeImage(QTreeWidgetItem* node, int image)
{
    static const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon,
                                                     QStyle::SP_FileIcon};
    node->setData(0, ImageRole, image);
    node->setIcon(0, QApplication::style()->standardIcon(pixmaps[image]));
}

// The new node belongs to its parent or to the tree and is deleted with it; tree->clear()
// therefore frees them all.
QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const MenuNodeRecord& record, int image)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, record.name);
    node->setData(0, RecordRole, QVariant::fromValue(record));
    setNodeImage(node, image);
    return node;
}

QMdiArea* mdiAreaOf(const QWidget* main) { return main->findChild<QMdiArea*>(QStringLiteral("MdiArea")); }

// The child windows in creation order, minimised ones apart.
QList<QMdiSubWindow*> subWindows(QMdiArea* area, bool minimized)
{
    QList<QMdiSubWindow*> result;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden child windows are left out of both lists, so they take up no tile and no place in
        // the icon row.
        if (sub->isVisible() && sub->isMinimized() == minimized)
            result.append(sub);
    }
    return result;
}

// Tiles the open child windows one above the other (horizontal) or side by side.
void tileSubWindows(QMdiArea* area, Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> subs = subWindows(area, false);
    if (subs.isEmpty())
        return;
    const QRect space = area->viewport()->rect();
    const int n = int(subs.size());
    // The division rounds down and the last window takes the remainder: three windows in a height
    // of 500 get 166, 166 and 168, so no strip stays uncovered.
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = subs[i];
        // A maximised window is brought back to its normal state before it is given its tile.
        if (sub->isMaximized())
            sub->showNormal();
        if (orientation == Qt::Horizontal) {
            const int h = space.height() / n;
            sub->setGeometry(0, i * h, space.width(), i == n - 1 ? space.height() - i * h : h);
        } else {
            const int w = space.width() / n;
            sub->setGeometry(i * w, 0, i == n - 1 ? space.width() - i * w : w, space.height());
        }
    }
}

// Lines the minimised child windows up along the bottom of the area.
void arrangeIcons(QMdiArea* area)
{
    const QRect space = area->viewport()->rect();
    int x = 0;
    // QRect::bottom() is the last pixel row inside, not the height: for a height of 600 it is 599.
    // An icon 30 high is then moved to 599 - 30 + 1 = 570 and ends exactly at the bottom edge.
    int y = space.bottom();
    for (QMdiSubWindow* sub : subWindows(area, true)) {
        const QSize size = sub->size();
        // Starts a new row above when the icon would pass the right edge. The test for x > 0 lets
        // an icon wider than the whole area keep the start of its row instead of leaving that row
        // empty.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= size.height();
        }
        sub->move(x, y - size.height() + 1);
        x += size.width();
    }
}

// Calls the handler on the tree's double-clicks, wherever they fall.
class DoubleClickFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the tree it watches.
    DoubleClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The guard keeps a handler's exception from travelling up through Qt's event delivery.
        // The event is passed on afterwards, so the tree still does its own double-click work,
        // such as expanding a node.
        if (event->type() == QEvent::MouseButtonDblClick)
            kv::guard(m_handler);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

// Opens the month-end access dialog; on the right code opens the form, on a wrong one says so.
void openBehindAccessCode(const QString& formName, const QString& className)
{
    TFrmMonthEndPass dialog;
    if (dialog.showModal() != kv::mrOk)
        return;
    if (MonthEndAccessCodeMatches(dialog.Edit1->text()))
        OpenModuleForm(QStringLiteral("BasicsModule.dll"), formName, className);
    else
        kv::showMessage(QStringLiteral("密钥错误，打开月结方式窗口失败！！！"));
}

// Loads the library and creates the form; false when any step failed.
bool createModuleForm(const QString& path, const QString& className)
{
    // A class that is not found gives false; an exception from a step inside passes through to
    // OpenModuleForm, which catches it.
    const kv::ClassInfo info = LoadModuleClass(path, className);
    if (info.isNull())
        return false;
    QObject* object = info.create();
    // The class may create something other than a form. The cast is then null and the object is
    // deleted here, as nobody else holds it; a null object is covered too, since deleting null
    // does nothing.
    auto* form = qobject_cast<kv::Form*>(object);
    if (!form) {
        delete object;
        return false;
    }
    // Module forms are visible by their own definition: shown, an MDI child opens in the main window.
    form->show();
    return true;
}

} // namespace

// The tables and callers name libraries with .dll, while the files loaded end in .so:
// "BasicsModule.dll" becomes "BasicsModule.so". A name without .dll just gets the ending, and
// upper-case .DLL is recognised too.
QString moduleLibraryFile(const QString& library)
{
    QString file = library.trimmed();
    if (file.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        file.chop(4);
    return file + QStringLiteral(".so");
}

// Brings an already open form to the front instead of creating a second one. The search goes by
// objectName, so formName must equal the name the form gives itself, or each call opens another.
void OpenModuleForm(const QString& library, const QString& formName, const QString& className)
{
    if (kv::MdiHost* host = kv::application().mdiHost()) {
        for (kv::Form* child : host->mdiChildren()) {
            if (child->objectName() == formName) {
                host->activateMdiChild(child);
                return;
            }
        }
    }
    ShowWaitMessage(QStringLiteral("xdd"));
    try {
        // The result is not looked at: false ends as quietly as an exception. Catching everything
        // also makes sure the wait message is cleared below.
        createModuleForm(kv::programFile(moduleLibraryFile(library)), className);
    } catch (...) {
        // Abandoned silently, as a library that cannot open a form is.
    }
    ShowWaitMessage(QString());
}

// Qt deletes actions together with their menus, so the lists hold QPointers, which turn null
// instead of dangling. Readers have to skip null entries.
struct Tmain::MenuState {
    // The menu items of the window in creation order; the data-driven ones carry a record.
    QList<QPointer<QAction>> items;
    QPointer<QMenu> windowMenu;
    QList<QPointer<QAction>> windowList;
};

// Defined here because MenuState is complete only in this file, and delete needs the complete type
// to run its destructor.
void Tmain::MenuStateDeleter::operator()(MenuState* state) const { delete state; }

// Creates the empty menu bar, the dock panel and its buttons, and connects them. The nodes and
// items come later, at the first show, from BuildFunctionTreeAndMenu.
void Tmain::CreateFunctionTreeAndMenu(QBoxLayout* layout, QBoxLayout* body)
{
    // Comes first, since BuildMainMenu, menuItems and windowListItems use this state without
    // testing that it exists.
    menuState.reset(new MenuState);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a shared
    // system bar.
    MainMenu1->setNativeMenuBar(false);
    layout->setMenuBar(MainMenu1);

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("我的地盘"), this);
    dxDockPanel1->setDockSide(Qt::LeftDockWidgetArea);
    dxDockPanel1->setAutoHide(true);
    dxDockPanel1->setFixedWidth(200);
    auto* content = new QVBoxLayout(dxDockPanel1->content());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(2);
    RzTreeView1 = new QTreeWidget(dxDockPanel1->content());
    RzTreeView1->setObjectName(QStringLiteral("RzTreeView1"));
    RzTreeView1->setHeaderHidden(true);
    RzTreeView1->setColumnCount(1);
    RzTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RzTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    RzTreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RzTreeView1->setAllColumnsShowFocus(true);
    content->addWidget(RzTreeView1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    SpeedButton41 = new QToolButton(dxDockPanel1->content());
    SpeedButton41->setObjectName(QStringLiteral("SpeedButton41"));
    SpeedButton41->setText(QStringLiteral("+"));
    SpeedButton41->setToolTip(QStringLiteral("全部展开"));
    SpeedButton42 = new QToolButton(dxDockPanel1->content());
    SpeedButton42->setObjectName(QStringLiteral("SpeedButton42"));
    SpeedButton42->setText(QStringLiteral("-"));
    SpeedButton42->setToolTip(QStringLiteral("全部折叠"));
    buttons->addWidget(SpeedButton41);
    buttons->addWidget(SpeedButton42);
    buttons->addStretch(1);
    content->addLayout(buttons);

    // The tab on the window's edge that brings the hidden panel back.
    auto* tab = new QToolButton(this);
    tab->setObjectName(QStringLiteral("dxDockPanel1Tab"));
    tab->setText(QStringLiteral("我\n的\n地\n盘"));
    tab->setAutoRaise(true);
    // The tab and the panel take turns: the tab appears when the panel closes, and a click hides
    // the tab and shows the panel again.
    tab->hide();
    connect(dxDockPanel1, &kv::DockPanel::panelClosed, tab, &QWidget::show);
    connect(tab, &QToolButton::clicked, this, [this, tab] {
        tab->hide();
        dxDockPanel1->showPanel();
    });
    body->addWidget(tab, 0, Qt::AlignTop);
    body->addWidget(dxDockPanel1);

    kv::connect(RzTreeView1, &QTreeWidget::itemExpanded, this, &Tmain::RzTreeView1Expanded);
    kv::connect(RzTreeView1, &QTreeWidget::itemCollapsed, this, &Tmain::RzTreeView1Collapsed);
    // Installed on the viewport, because a scroll area gets its mouse events there and not on the
    // tree widget itself.
    RzTreeView1->viewport()->installEventFilter(new DoubleClickFilter(RzTreeView1, [this] { RzTreeView1DblClick(); }));
    kv::connect(SpeedButton41, &QToolButton::clicked, this, &Tmain::SpeedButton41Click);
    kv::connect(SpeedButton42, &QToolButton::clicked, this, &Tmain::SpeedButton42Click);
}

// Builds the tree in two passes, groups first, because a function can only be hung on a group that
// is already there. Both sets are left standing at their end.
void Tmain::BuildFunctionTree(QTreeWidget* tree, kv::DataSet& groups, kv::DataSet& functions)
{
    tree->clear();
    // The tree is cleared before this test, so a set that failed to load gives an empty tree
    // rather than an outdated one.
    if (!groups.isActive() || !functions.isActive())
        return;
    const QSet<QString> shown = shownModuleIds(functions);
    for (groups.first(); !groups.eof(); groups.next()) {
        // A group that occurs in no function's Mop would lead nowhere and is left out.
        if (!isShown(groups, shown))
            continue;
        const MenuNodeRecord record{field(groups, "ModuleID"), field(groups, "name"), field(groups, "Mop")};
        addNode(tree, FindParentNode(tree, record.Mop), record, ClosedGroup);
    }
    for (functions.first(); !functions.eof(); functions.next()) {
        const MenuNodeRecord record{field(functions, "FunctionsID"), field(functions, "FunctionsName"),
                                    field(functions, "Mop")};
        // A function whose Mop matches no node is left out of the tree; the menu below treats it
        // the same way.
        if (QTreeWidgetItem* node = FindNodeByMop(tree, record.Mop))
            addNode(tree, node, record, Function);
    }
}

// Can be run again: it first removes what the previous run made. The items follow the same rules
// as the tree, after which the fixed commands are added.
void Tmain::BuildMainMenu(QMenuBar* menu, kv::DataSet& groups, kv::DataSet& functions)
{
    // A group item goes with its list, which takes its sub-lists and separators along.
    for (const QPointer<QAction>& item : std::as_const(menuState->items)) {
        if (!item)
            continue;
        // Deleting a list also deletes its own action and its sub-lists, and their entries here
        // turn null and are skipped later in the loop. Commands belong to the window, not to the
        // list, so they need the delete in the other branch.
        if (QMenu* sub = item->menu())
            delete sub;
        else
            delete item.data();
    }
    menuState->items.clear();
    menu->clear();

    auto addItem = [this](QAction* item) {
        menuState->items.append(item);
        return item;
    };
    // A group item with its list of sub-items; parent nullptr puts it on the menu bar.
    auto addGroupItem = [&](QMenu* parent, const QString& caption) {
        // The list is owned by the menu above it or by the menu bar, so deleting an outer list
        // takes the inner ones with it.
        auto* sub = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : menu);
        if (parent)
            parent->addMenu(sub);
        else
            menu->addMenu(sub);
        return addItem(sub->menuAction());
    };
    // name is what DispatchMenuCommand looks at first. Items made from the tables leave it empty
    // and are recognised by their caption.
    auto addCommand = [&](QWidget* parent, const QString& caption, const QString& name = QString()) {
        auto* item = new QAction(caption, this);
        item->setObjectName(name);
        parent->addAction(item);
        kv::connect(item, &QAction::triggered, this, [this, item] { DispatchMenuCommand(item); });
        return addItem(item);
    };
    auto setRecord = [](QAction* item, const MenuNodeRecord& record) {
        item->setProperty(RecordProperty, QVariant::fromValue(record));
    };

    if (groups.isActive() && functions.isActive()) {
        const QSet<QString> shown = shownModuleIds(functions);
        for (groups.first(); !groups.eof(); groups.next()) {
            if (!isShown(groups, shown))
                continue;
            const MenuNodeRecord record{field(groups, "ModuleID"), field(groups, "name"), field(groups, "Mop")};
            // FindParentMenuItem: among the top-level items only.
            QMenu* parent = nullptr;
            // An empty key means a top group and needs no search. A group whose key matches none
            // of the top-level items is also put on the menu bar.
            const QString key = parentMopKey(record.Mop);
            if (!key.isEmpty()) {
                for (QAction* top : menu->actions()) {
                    if (top->menu() && withoutDashes(itemRecord(top).Mop) == key) {
                        parent = top->menu();
                        break;
                    }
                }
            }
            setRecord(addGroupItem(parent, record.name), record);
        }
        for (functions.first(); !functions.eof(); functions.next()) {
            const MenuNodeRecord record{field(functions, "FunctionsID"), field(functions, "FunctionsName"),
                                        field(functions, "Mop")};
            // FindMenuItemByMop: the first item in creation order.
            QAction* owner = nullptr;
            for (const QPointer<QAction>& item : std::as_const(menuState->items)) {
                // The test for menu() keeps out the commands already added, which carry the same
                // Mop as their group. Without it the second function of a group could be matched
                // to the first one.
                if (item && item->menu() && itemRecord(item).Mop == record.Mop) {
                    owner = item;
                    break;
                }
            }
            if (owner)
                setRecord(addCommand(owner->menu(), record.name), record);
        }
    }

    addCommand(menu, QStringLiteral("修改密码"), QStringLiteral("ModCode"));
    QAction* window = addGroupItem(nullptr, QStringLiteral("窗口"));
    // Kept so that windowListItems can add the open windows below the fixed commands; as a
    // QPointer it turns null when a rebuild deletes the list.
    menuState->windowMenu = window->menu();
    addCommand(window->menu(), QStringLiteral("水平平铺"), QStringLiteral("shuipingpingpu"));
    addCommand(window->menu(), QStringLiteral("垂直平铺"), QStringLiteral("chuizhipingpu"));
    addItem(window->menu()->addSeparator());
    addCommand(window->menu(), QStringLiteral("层叠"), QStringLiteral("cengdie"));
    addCommand(window->menu(), QStringLiteral("排列图标"), QStringLiteral("pailietubiao"));
    addItem(window->menu()->addSeparator());
    addCommand(window->menu(), QStringLiteral("关闭所有窗体"), QStringLiteral("guanbisuoyouchuangti"));
    // The list of open windows is made anew each time the menu is about to open, so it need not
    // follow windows being opened and closed.
    connect(window->menu(), &QMenu::aboutToShow, this, [this] { windowListItems(); });
    QAction* exit = addGroupItem(nullptr, QStringLiteral("退出系统"));
    addCommand(exit->menu(), QStringLiteral("退出"), QStringLiteral("tuicu"));

    const QList<QAction*> topLevel = menu->actions();
    for (QAction* top : topLevel) {
        // Matched by the exact caption from the table, so a renamed group does not get these
        // commands. They carry no name and are dispatched by caption.
        if (top->menu() && top->text() == QStringLiteral("终端销售")) {
            addCommand(top->menu(), QStringLiteral("开始营业"));
            addCommand(top->menu(), QStringLiteral("结束营业"));
        }
    }
    for (QAction* top : topLevel) {
        if (top->menu() && top->text() == QStringLiteral("系统管理"))
            addCommand(top->menu(), QStringLiteral("基础信息更新"));
    }
}

// Has to run after the tree and the menu are built. Both get their texts from the same function,
// which keeps them equal; RzTreeView1DblClick depends on that to find the menu item for a node.
void Tmain::ApplyPropertyCaptions()
{
    kv::DataSet& info = information();
    auto displayName = [&](qsizetype index) {
        const QString name = QStringLiteral("SpProperty%1").arg(index + 1);
        // A closed Information table or a missing column gives an empty caption instead of an
        // exception.
        return info.isActive() && info.findField(name).isValid() ? info.fieldByName(name).asString() : QString();
    };
    for (QAction* item : menuItems()) {
        const qsizetype index = propertyCaptions().indexOf(item->text());
        if (index < 0)
            continue;
        // The key is saved before the text changes. DispatchMenuCommand needs it, because the
        // functions table still lists the function under its original caption.
        item->setProperty(LookupKeyProperty, item->text());
        item->setText(displayName(index));
    }
    for (QTreeWidgetItemIterator it(RzTreeView1); *it; ++it) {
        const qsizetype index = propertyCaptions().indexOf((*it)->text(0));
        if (index >= 0)
            (*it)->setText(0, displayName(index));
    }
}

// Item names are tested before captions, so a fixed command is not confused with a table entry of
// the same caption. What matches neither is looked up in the functions table.
void Tmain::DispatchMenuCommand(QAction* item)
{
    if (!item)
        return;
    const QString name = item->objectName();
    const QString caption = item->text();
    QMdiArea* area = mdiAreaOf(this);

    if (name == QLatin1String("ModCode")) {
        OpenModuleForm(QStringLiteral("BasicsModule.dll"), QStringLiteral("UpdateOpPassFrm"),
                       QStringLiteral("TUpdateOpPassFrm"));
    } else if (name == QLatin1String("shuipingpingpu")) {
        tileSubWindows(area, Qt::Horizontal);
    } else if (name == QLatin1String("chuizhipingpu")) {
        tileSubWindows(area, Qt::Vertical);
    } else if (name == QLatin1String("cengdie")) {
        area->cascadeSubWindows();
    } else if (name == QLatin1String("pailietubiao")) {
        arrangeIcons(area);
    } else if (name == QLatin1String("guanbisuoyouchuangti")) {
        if (kv::MdiHost* host = kv::application().mdiHost()) {
            const QList<kv::Form*> children = host->mdiChildren();
            for (const QPointer<kv::Form> child : children) {
                if (child)
                    child->close();
            }
        }
    } else if (name == QLatin1String("tuicu")) {
        if (kv::messageDlg(QStringLiteral("正在退出系统，请确认是否继续？"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
            == kv::mrYes)
            close();
    } else if (caption == QStringLiteral("月结方式")) {
        openBehindAccessCode(QStringLiteral("FrmEndAccountMode"), QStringLiteral("TFrmEndAccountMode"));
    } else if (caption == QStringLiteral("账务月结")) {
        openBehindAccessCode(QStringLiteral("FrmAccountMonthEnd"), QStringLiteral("TFrmAccountMonthEnd"));
    } else if (caption == QStringLiteral("基础信息更新")) {
        RefreshCacheTables();
    } else if (caption == QStringLiteral("前台收银")) {
        // An empty PosBusinessResult means that business has not been started, and the till form
        // stays closed with a warning.
        if (!PosBusinessResult.isEmpty())
            OpenModuleForm(QStringLiteral("TillSales.dll"), QStringLiteral("POSStageToSale"),
                           QStringLiteral("TPOSStageToSale"));
        else
            kv::messageDlg(QStringLiteral("尚未开始营业！"), kv::MessageKind::Warning);
    } else if (caption == QStringLiteral("开始营业")) {
        ShowBeginPosBussiness();
    } else if (caption == QStringLiteral("结束营业")) {
        ShowEndPosBussiness();
    } else {
        // An item renamed from 属性三 is searched under 属性三 and not under its visible text. Other
        // items have an empty key, which is not in the list, so their caption is used.
        const QString key = lookupKey(item);
        const QString functionName = propertyCaptions().contains(key) ? key : caption;
        kv::DataSet& functions = vwLimitList();
        // locate moves the shared set to the row found, and the three fields are read from that
        // row. When nothing is found, nothing opens.
        if (functions.isActive()
            && functions.locate(QStringLiteral("FunctionsName"), functionName, kv::LocateOption::CaseInsensitive))
            OpenModuleForm(field(functions, "DllName"), field(functions, "FormName"),
                           field(functions, "FormClassName"));
    }
}

// Works on the selected node, not on the point clicked, and passes the work to the menu by
// triggering items with the same text. A node therefore follows the same path as the menu command.
void Tmain::RzTreeView1DblClick()
{
    const QList<QTreeWidgetItem*> selected = RzTreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    const QString text = selected.first()->text(0).trimmed();
    for (QAction* item : menuItems()) {
        if (item->text().trimmed() == text)
            item->trigger();
    }
}

// Also runs when code expands a node, as SpeedButton41Click does, because the tree signals both
// alike.
void Tmain::RzTreeView1Expanded(QTreeWidgetItem* node) { setNodeImage(node, ExpandedGroup); }

void Tmain::RzTreeView1Collapsed(QTreeWidgetItem* node) { setNodeImage(node, ClosedGroup); }

void Tmain::SpeedButton41Click()
{
    // Override cursors form a stack, so this call needs the matching restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QTreeWidgetItemIterator it(RzTreeView1); *it; ++it) {
        if ((*it)->childCount() > 0)
            (*it)->setExpanded(true);
    }
    QApplication::restoreOverrideCursor();
}

void Tmain::SpeedButton42Click()
{
    for (QTreeWidgetItemIterator it(RzTreeView1); *it; ++it) {
        if ((*it)->childCount() > 0)
            (*it)->setExpanded(false);
    }
    // After the full collapse the first top node is opened again, so its children stay in view; an
    // empty tree has no such node.
    if (QTreeWidgetItem* first = RzTreeView1->topLevelItem(0))
        first->setExpanded(true);
}

// Returns groups, commands and separators in creation order, without those deleted meanwhile. The
// open-window entries are not among them.
QList<QAction*> Tmain::menuItems() const
{
    QList<QAction*> items;
    for (const QPointer<QAction>& item : std::as_const(menuState->items)) {
        if (item)
            items.append(item);
    }
    return items;
}

QList<QAction*> Tmain::windowListItems()
{
    QMenu* menu = menuState->windowMenu;
    // Entries already deleted along with their menu are null here, and deleting null does nothing.
    for (const QPointer<QAction>& item : std::as_const(menuState->windowList))
        delete item.data();
    menuState->windowList.clear();
    QList<QAction*> items;
    kv::MdiHost* host = kv::application().mdiHost();
    // The old entries are already gone at this point, so without a host or a child window the menu
    // shows just its fixed commands.
    if (!menu || !host)
        return items;
    const QList<kv::Form*> children = host->mdiChildren();
    if (children.isEmpty())
        return items;
    // The separator goes into windowList so that it is removed next time, but not into the result,
    // which holds only the windows' own items.
    menuState->windowList.append(menu->addSeparator());
    kv::Form* active = host->activeMdiChild();
    for (kv::Form* child : children) {
        QAction* item = menu->addAction(child->caption());
        item->setCheckable(true);
        item->setChecked(child == active);
        // The form may close while its entry still exists; the pointer is then null and the click
        // does nothing.
        QPointer<kv::Form> form(child);
        connect(item, &QAction::triggered, this, [form] {
            if (form && kv::application().mdiHost())
                kv::application().mdiHost()->activateMdiChild(form);
        });
        menuState->windowList.append(item);
        items.append(item);
    }
    return items;
}

MenuNodeRecord Tmain::nodeRecord(const QTreeWidgetItem* node) { return recordOf(node); }

// -1 means there is no node. A node without a stored image gives 0, the same value as ClosedGroup.
int Tmain::nodeImage(const QTreeWidgetItem* node) { return node ? node->data(0, ImageRole).toInt() : -1; }

// Fixed commands and separators have no record and give an empty one.
MenuNodeRecord Tmain::itemRecord(const QAction* item)
{
    return item ? item->property(RecordProperty).value<MenuNodeRecord>() : MenuNodeRecord{};
}

// Empty for an item that ApplyPropertyCaptions did not rename, which makes DispatchMenuCommand
// fall back to the caption.
QString Tmain::lookupKey(const QAction* item)
{
    return item ? item->property(LookupKeyProperty).toString() : QString();
}
