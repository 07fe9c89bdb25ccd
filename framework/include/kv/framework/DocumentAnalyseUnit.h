#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QHBoxLayout;
class QLineEdit;
class TStatCube;

namespace kv {
class DataSet;
class DBLookupCombo;
} // namespace kv

// How "清除格式" ends: the layout deleted and the default built, all the list's rows cleared and the
// default built, or the layout deleted with the pivot left as it stands.
enum class AnalyseClear { DeleteAndReload, ClearAllAndReload, DeleteOnly };
// Title line 4: none (four lines), empty, or "品牌：" + the brand edit.
enum class AnalyseBrandLine { None, Empty, Brand };

// A title line's part: its label and the box whose text follows it.
struct AnalyseTitlePart {
    QString label;
    QString box;
};

// What one analysis over a flow's document lines is made of: its names, statement head and third
// argument, state, stop, send and document lists with their views, pickers, title lines, rights, price
// list, the run's and the menu's behaviour and its result columns ("NAME label", "/width" after a text's
// label, "#" after a figure's).
struct DocumentAnalyseValues {
    const char* formName = "";
    const char* caption = ""; // also the layout's list name and the export title
    const char* head = "";    // "exec st_PeihuoDataAnalyse "
    QString third;            // the third argument
    QString waitText = QStringLiteral("ss");
    QString stateCaption;
    QStringList states;      // "全部", "未验收", "已验收"
    QStringList statePieces; // items 1 and 2
    QString stateWord;       // title line 3's word before the state; empty: the state stays out of it
    QString stopBox = QStringLiteral("cxComboBox3");
    QString stopCaption = QStringLiteral("终止");
    QString sendBox; // the send list; empty: none
    QString sendCaption;
    QStringList documents;               // "单据选择" after "全部"; empty: none
    QStringList views;                   // items 1 and 2, then any other, padded as sent
    QVector<StatPickerBox> boxes;        // the pickers in the panel's order
    QStringList conditionBoxes;          // the boxes whose fragments join the condition, in order
    QVector<AnalyseTitlePart> partyLine; // title line 2
    AnalyseBrandLine brand = AnalyseBrandLine::Brand;
    bool datePieceBlank = true; // a blank after the first date piece's closing quote
    QString exportRight;
    QString moneyRight;            // empty: the money fields always shown
    bool rightsAtCreation = false; // the rights read once, when the window is made
    StatPriceBox priceBox;         // the price list by rights, with its second right; no name: none
    StatPriceSecondRight secondPriceRight;
    QString fixedPriceBox; // a price list read once at creation, its first row chosen
    QString fixedPriceSql;
    bool areaLevels = true;
    bool layoutAfterRun = false;
    bool refreshAfterFailure = false;
    bool reconnect = true;
    bool failureText = true;
    AnalyseClear clear = AnalyseClear::DeleteAndReload;
    QStringList menu; // "N5 显示格式" etc. after "导出EXCEL", in order
    QStringList columns;
};

// A picker box of an analysis in its multiple-choice mode, its fragment after prefix.
StatPickerBox AnalysePicker(const QString& name, const QString& caption, StatPicker picker, const QString& mode,
                            const QString& prefix);

// The columns named in names ("|" between them) in that order, each as the catalogue ("|" between its
// "NAME label" entries) gives it; a name holding a blank is an entry of its own.
QStringList AnalyseColumns(const QString& catalogue, const QString& names);

// The analyses of the document flows on the cube frame: the filter into a condition, one statement of
// the flow's procedure naming a view (and a price), the rows fed into the pivot; the field chooser,
// layouts saved under the caption, the export with the title lines of the last run.
class TDocumentAnalyseWindow : public TStatWindow {
    Q_OBJECT
public:
    explicit TDocumentAnalyseWindow(const DocumentAnalyseValues& values);
    ~TDocumentAnalyseWindow() override;

    TStatCube* Frame = nullptr;
    QLineEdit* cxButtonEdit1 = nullptr;      // 品牌
    kv::DBLookupCombo* FixedPrice = nullptr; // the price list read at creation
    bool MoneyRight = true;

    void RzBitBtn1Click() override;
    QString conditionText() const; // without its leading " and"
    QString source() const;        // the view, with "/" and the price when there is a price list
    QString runStatement() const;
    QStringList headerLines() const { return m_lines; }
    QAction* menuItem(const QString& caption) const;

protected:
    void doShow() override;
    QHBoxLayout* cubeRow = nullptr; // the pivot's row: a panel may go left of it

private:
    void loadLayout();
    void hideMoney();
    QString priceCaption() const;
    DocumentAnalyseValues m_analyse;
    kv::DataSet* m_fixedPrices = nullptr;
    kv::DataSet* m_declared = nullptr; // the result's fields as declared, for the layout after a run
    QStringList m_lines;               // the export's title lines of the last run
};
