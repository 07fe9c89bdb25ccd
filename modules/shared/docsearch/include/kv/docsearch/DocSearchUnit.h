#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QAction;
class QBoxLayout;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// What the form whose "查找" opens a search window hands it: the opening SELECT over its header table
// (with the operator's rights condition), the header set that receives the chosen documents and the
// form's name.
struct TDocSearchContext {
    QString baseSql;
    QPointer<kv::DataSet> target;
    QString owner;
};

// A column of the grid of the documents found: the field and its title.
struct TDocSearchColumn {
    const char* field;
    QString title;
};

// What the document search windows share: the MDI child "单据查找" with its inputs, a row of states
// ending in "检索" and "退出", and the grid of the documents found, whose double click is "具体数据";
// the context of the form it serves, and the numbers of the chosen rows for the hand-back. A window
// adds its pieces in the order they stand, top to bottom.
class TDocSearchForm : public kv::Form {
    Q_OBJECT
public:
    ~TDocSearchForm() override;

    TDocSearchContext Context;

    QToolButton* RzBitBtn1 = nullptr; // 检索
    QToolButton* RzBitBtn2 = nullptr; // 退出
    kv::DataGrid* DBGridEh1 = nullptr;
    QAction* N1 = nullptr; // 具体数据
    QAction* N2 = nullptr; // 全部记录

    virtual void RzBitBtn1Click() = 0;
    virtual void N1Click() = 0;
    virtual void N2Click() = 0;

protected:
    explicit TDocSearchForm(const QString& name);

    // The documents found are closed and the window freed.
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* searchLayout() const { return m_layout; }

    // The inputs: a grid of labels and inputs side by side, a pair taking two of its columns.
    void addInputGrid();
    QLabel* addLabel(const QString& text, int row, int column);
    void addInput(QWidget* input, int row, int column);
    QLineEdit* addTextEdit(const char* name, int row, int column);
    kv::ButtonEdit* addButtonEdit(const char* name, int row, int column);
    QDateEdit* dateEdit(const char* name); // yyyy-MM-dd, not placed
    // What is typed into the edit turns to capitals.
    static void typeCapitals(QLineEdit* edit);
    // The edit is filled by its picker: Backspace empties it (then pickerEditCleared), Enter and Tab
    // pass, no other key is typed.
    void fillByPicker(QLineEdit* edit);
    virtual void pickerEditCleared(QLineEdit* edit);
    // The button of the date edit offers the server's date in the date picker.
    void pickDateOnClick(kv::ButtonEdit* edit);
    // The period a window shows first: a month back from the server's date to that date.
    static void showLastMonth(QLineEdit* from, QLineEdit* to);
    static void showLastMonth(QDateEdit* from, QDateEdit* to);
    static void clearEdits(std::initializer_list<QLineEdit*> edits); // none: skipped

    // A row under the inputs.
    QHBoxLayout* addRow();
    // A state group: the flag set, not set, and 全部, which is chosen.
    QGroupBox* stateGroup(const char* name, const char* setItem, const char* unsetItem);
    static void chooseAll(QGroupBox* group);
    // The chosen item of a state group: 0, 1 or 2 (全部); -1 when none is.
    static int stateIndex(const QGroupBox* group);
    // The conditions of the shown 执行, 审核, 验收 and 发出 groups on their flags, in that order; a group
    // on 全部, hidden or missing gives none.
    static QString stateConditions(const QGroupBox* executed, const QGroupBox* checked, const QGroupBox* accepted,
                                   const QGroupBox* sent);
    // "检索" (RzBitBtn1Click) and "退出" (close) at the end of the row.
    void addSearchButtons(QBoxLayout* row);

    // The grid over the documents found: read only, whole rows chosen, several at a time; the flag
    // fields' columns are check boxes.
    void addGrid(kv::DataSet& found, const std::vector<TDocSearchColumn>& columns, const QStringList& flagFields);
    // The grid's menu "具体数据" (hidden, the double click) and "全部记录", and its titles sorting the rows.
    QMenu* addGridMenu();

    // The chosen rows' numbers (DJBH), each quoted, separated by commas; empty when none is chosen.
    QString chosenNumbers() const;
    static void sayNoneChosen(); // "请选择需要检索的记录！"
    // The statement that loads the chosen documents: the head, then the numbers' condition and order.
    static QString handBackStatement(const QString& head, const QString& numbers);

private:
    QVBoxLayout* m_layout = nullptr;
    QGridLayout* m_inputs = nullptr;
    kv::DataSet* m_found = nullptr;
    QList<QLineEdit*> m_pickerEdits;
};

// The module's one window of a search kind, serving one form at a time. Each module library linking
// a window's unit holds its own.
template <class Window>
class TDocSearchInstance {
public:
    Window* window() const { return m_window; }

    // The calling protocol of a form's "查找": a window serving another form closes, a window is made
    // when there is none, and it takes the form's context.
    template <class... Args>
    Window& open(const TDocSearchContext& context, Args&&... args)
    {
        if (m_window && m_window->Context.owner.trimmed() != context.owner)
            close();
        if (!m_window) {
            m_window = new Window(std::forward<Args>(args)...);
            QObject::connect(m_window.data(), &kv::Form::closed, m_window.data(), [this](kv::CloseAction action) {
                if (action == kv::CloseAction::Free)
                    m_window = nullptr;
            });
        }
        m_window->Context = context;
        return *m_window;
    }

    // Closes the window when it serves the form of that name.
    void closeFor(const QString& owner)
    {
        if (m_window && m_window->Context.owner.trimmed() == owner)
            close();
    }

    void close()
    {
        if (m_window)
            m_window->close();
        m_window = nullptr;
    }

private:
    QPointer<Window> m_window;
};
