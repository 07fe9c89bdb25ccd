/*
 * Lays out an OK/Cancel dialog of fixed size with a check list on each of two tabs, the second
 * hidden until setSummaryPageVisible shows it. The lists start empty, so the code that opens the
 * dialog fills them and reads the checks back.
 */
#include "kv/framework/showitem.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/widgets/CheckListBox.h"

namespace {

constexpr int ListWidth = 320;
constexpr int EntryHeight = 20;

// Two columns of check entries, filled row by row.
kv::CheckListBox* makeList(QWidget* page, const char* name)
{
    auto* list = new kv::CheckListBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    // Cells are (320 - 40) / 2 = 140 wide: two fit in a row, a third never does.
    list->setGridSize(QSize((ListWidth - 40) / 2, EntryHeight)); // room for frame and scroll bar
    list->setFixedWidth(ListWidth);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(list);
    return list;
}

} // namespace

TFrmShowItem::TFrmShowItem() : TOkCancelDialog(QStringLiteral("FrmShowItem"), QStringLiteral("显示项目"))
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true); // flat tab buttons
    // Created without a parent; addTab below passes the page to the tab widget, which then owns
    // it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    clbox = makeList(TabSheet1, "clbox");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    clbox1 = makeList(TabSheet2, "clbox1");
    PageControl1->addTab(TabSheet1, QStringLiteral("显示格式"));
    PageControl1->addTab(TabSheet2, QStringLiteral("汇总格式"));
    // Index 1 depends on the order of the addTab calls above, here and in the two summary page
    // methods.
    PageControl1->setTabVisible(1, false);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QVBoxLayout(panel);
    // The buttons are the base class's; adding them to this layout makes the panel their parent.
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(panel);
    setFixedSize(460, 380);
}

TFrmShowItem::~TFrmShowItem() = default;

void TFrmShowItem::setSummaryPageVisible(bool visible) { PageControl1->setTabVisible(1, visible); }

bool TFrmShowItem::summaryPageVisible() const { return PageControl1->isTabVisible(1); }
