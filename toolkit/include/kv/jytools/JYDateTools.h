#pragma once

#include <cstdint>
#include <string>

// Calendar dates as the run-time's date-times (days since 1899-12-30, the time of day as the
// fraction). The short date format is "yyyy-mm-dd". Chinese texts are Big5 bytes.
namespace JYDateTools {

using TDateTime = double;
using TYears = uint16_t;
using TMonths = uint8_t;
using TDays = uint8_t;

// Result codes of building a date.
constexpr int kDateOk = 9000;
constexpr int kBadYear = 9001;
constexpr int kBadMonth = 9002;
constexpr int kBadDay = 9003;

int EnCodeDateEx(TDateTime& date, TYears year, TMonths month, TDays day);
// Fills year, month and day of the date; always 9000.
int DeCodeDateEx(TDateTime date, uint16_t& year, uint8_t& month, uint8_t& day);
int StrToDateEx(TDateTime& date, const std::string& text);
TDateTime StrToDate2(const std::string& text);
bool CheckStrDate(const std::string& text);
std::string DateToStrEx(TDateTime date, char separator);
std::string DateToFile(TDateTime date);
uint16_t Year(TDateTime date);
uint16_t Month(TDateTime date);
uint16_t Day(TDateTime date);
std::string ChinaDate(TDateTime date);
std::string ChinaDate(const std::string& text);
std::string ChinaWeek(int weekDay);
std::string ChinaWeek(TDateTime date);
bool IsLeapYear(int year);
// 0 for a month outside 1 to 12.
int DaysPerMonth(int year, int month);
int DaysPerMonth(TDateTime date);
int Week(int year, int month, int day);
int Week(TDateTime date);
int Week(const std::string& text);
int DaysOfBetween(TDateTime first, TDateTime second);
int DaysOfBetween(const std::string& first, const std::string& second);
TDateTime DateAdd(TDateTime date, int days);
std::string DateAdd(const std::string& text, int days);
TDateTime FirstDayOfMonth(TDateTime date);
TDateTime LastDayOfMonth(TDateTime date);
std::string YearMonthCn(TDateTime date);
std::string YearMonthCn(const std::string& text);
TDateTime Today();

// The system short-date conversion ("yyyy-mm-dd"); a text it cannot read raises EConvertError.
TDateTime StrToDate(const std::string& text);
std::string DateToStr(TDateTime date);

} // namespace JYDateTools
