#pragma once

#include <memory>

class TBillPrint;
class TTerminalBase;

// Printing and the two Excel formats of a shop document form: the framework's document printing on
// the form's print data with the template of its values, the standard format of the lines (BIFF) and
// the extended size-grid format of CDS_PRINT.
class TTerminalPrint {
public:
    explicit TTerminalPrint(TTerminalBase& form);
    ~TTerminalPrint();
    TTerminalPrint(const TTerminalPrint&) = delete;
    TTerminalPrint& operator=(const TTerminalPrint&) = delete;

    void printAndCount();
    void preview();
    void design();
    void N1Click(); // "标准格式"
    void N2Click(); // "扩展格式"

private:
    TTerminalBase& m_form;
    std::unique_ptr<TBillPrint> m_print;
};
