/*
 * Supplies the settings the wholesale analyses start from and the window that carries them. One
 * function fills a values object with captions, state choices and two picker boxes, a second
 * returns the list of columns, and the frame's constructor passes the values on to its base class.
 * The constructor then adds a hidden side panel that lists the cube's fields, and the menu entry
 * "排序设置" from the values opens it. That caption therefore has to stay the same in the values and
 * in the constructor.
 */
#include "WholeSaleAnalyseBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QListWidget>
#include <QToolButton>

#include "kv/framework/CubeUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/rtl/Guard.h"

DocumentAnalyseValues WholeSaleAnalyseValues()
{
    DocumentAnalyseValues v;
    v.head = " st_WholeSaleDataAnalyse ";
    v.waitText = QStringLiteral("请稍等系统正在提交数据！");
    v.stateCaption = QStringLiteral("审       核");
    v.states = {QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")};
    // Two pieces serve three states: "全部" has no condition of its own, and the pieces follow the
    // order of the other two states.
    v.statePieces = {QStringLiteral(" and Checked<>1 "), QStringLiteral(" and Checked=1 ")};
    v.stateWord = QStringLiteral("审核：");
    StatPickerBox party = AnalysePicker(QStringLiteral("cxButtonEdit3"), QStringLiteral("批发商"), StatPicker::Customer,
                                        QStringLiteral("经销商多选"), QStringLiteral(" and  DM1 "));
    party.requiredMessage = QStringLiteral("批发商不能为空，请选择！");
    party.extra = QStringLiteral(" and SXDM=5 ");
    StatPickerBox product =
        AnalysePicker(QStringLiteral("cxButtonEdit2"), QStringLiteral("商    品"), StatPicker::Product,
                      QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "));
    product.initialText = QStringLiteral("全部");
    v.boxes = {party, product};
    // Product comes first here although the boxes are listed with the party first, so this order
    // is set apart from the order of the boxes.
    v.conditionBoxes = {product.name, party.name};
    v.partyLine = {{QStringLiteral("批发商："), party.name}};
    v.datePieceBlank = false;
    v.reconnect = false;
    v.clear = AnalyseClear::DeleteOnly;
    v.menu = {QStringLiteral("N6 排序设置"), QStringLiteral("N2 显示格式"), QStringLiteral("N1 保存格式"),
              QStringLiteral("N5 清除格式")};
    return v;
}

QString WholeSaleAnalyseCatalogue()
{
    // Entries are split by "|". Each holds the column name, a space and the caption, with an
    // optional suffix: "/" and a number, or "#", which stands on the quantity, price, discount and
    // amount columns. "SL 数量#" is column SL with caption 数量.
    return QStringLiteral(
        "DJBH 单据编号|DJRQ 日期|AccTime 验收日期|Accepter 验收人|CheckTime 审核日期|Checker 审核人|"
        "YJWG 预计完工日|OrderID 订单号|NoticeID 通知单号|DJGL 单据关联|ZDR 制单人|ZDRQ 制单日期|QDDM 批发代码/6|"
        "QDMC 批发名称/50|DM1 批发商代码/6|DM1MC 批发商名称/30|DM2 仓库代码/6|DM2MC 仓库名称/30|ProductID 商品代码|"
        "ProductName 商品名称/50|SpProperty1 颜色代码/6|SX1MC 颜色名称/30|SpProperty2 尺码代码/6|"
        "SX2MC 尺码名称/30|SL 数量#|BZJ 标准价#|DJ 单价#|ZK 折扣#|JE 金额#|BZJE 标准金额#|Expr5 摘要/200|"
        "DLDM 大类代码/6|DLMC 大类名称/30|SX8DM 未定义代码|JGMC 未定义/60|SX7DM 样品分类代码|SX7MC 样品分类/60|"
        "SX6DM 产地代码|SX6MC 产地名称/60|SX5MC 设计名称/60|SX5DM 设计代码|nfdm 年份代码|nfmc 商品年份|"
        "jjdm 季节代码|jjmc 季节名称|ppdm 品牌代码|ppmc 品牌名称|Year 年份|Month 月份|Week 周");
}

TWholeSaleAnalyseBaseFrm::TWholeSaleAnalyseBaseFrm(const DocumentAnalyseValues& values) : TDocumentAnalyseWindow(values)
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(97);
    auto* panel = new QVBoxLayout(Panel4);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* Panel5 = new QWidget(Panel4);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(31);
    auto* buttons = new QHBoxLayout(Panel5);
    buttons->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(Panel5);
    const auto button = [Panel5, buttons](const char* objectName, const QString& caption) {
        auto* b = new QToolButton(Panel5);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setText(caption);
        buttons->addWidget(b);
        return b;
    };
    RzButton1 = button("RzButton1", QStringLiteral("关闭"));
    RzBitBtn3 = button("RzBitBtn3", QStringLiteral("↑"));
    RzBitBtn4 = button("RzBitBtn4", QStringLiteral("↓"));
    cxListBox1 = new QListWidget(Panel4);
    cxListBox1->setObjectName(QStringLiteral("cxListBox1"));
    panel->addWidget(cxListBox1, 1);
    // Starts hidden and goes in front of what the base class has already put in the row.
    Panel4->hide();
    cubeRow->insertWidget(0, Panel4);

    // The cube is asked for at each click and not kept, so the lambdas work with whatever cube
    // Frame holds at that moment.
    kv::connect(menuItem(QStringLiteral("排序设置")), &QAction::triggered, this,
                [this] { ListCubeFields(Frame->cube(), cxListBox1, Panel4); });
    kv::connect(RzButton1, &QToolButton::clicked, this, [this] { Panel4->hide(); });
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { SortCubeField(Frame->cube(), cxListBox1, 1); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { SortCubeField(Frame->cube(), cxListBox1, 2); });
}
