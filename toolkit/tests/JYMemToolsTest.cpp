#include <cstring>

#include <gtest/gtest.h>

#include "kv/jytools/JYMemBank.h"
#include "kv/jytools/JYMemTools.h"
#include "kv/testsupport/Raised.h"

using namespace JYMemTools;

namespace {

bool allZero(const TMemoryOperation& memory)
{
    const auto* bytes = static_cast<const unsigned char*>(memory.GetAddress());
    for (int i = 0; i < memory.GetSize(); ++i)
        if (bytes[i])
            return false;
    return true;
}

TEST(JYMemTools, RawBlocksAreZeroFilledAndKnowTheirSize)
{
    void* block = MemCreate(40);
    EXPECT_EQ(MemSize(block), 40u);
    EXPECT_EQ(std::memcmp(block, std::string(40, '\0').data(), 40), 0);
    MemFree(block);
    MemFree(nullptr);
    EXPECT_EQ(JYArrayTools::MemSize(nullptr), 0u);
}

TEST(JYMemTools, NewBlockSizes)
{
    const std::pair<int, int> cases[] = {{0, 32}, {-5, 32}, {1, 1}, {10, 10}};
    for (const auto& [asked, size] : cases) {
        TMemoryOperation memory(asked);
        EXPECT_EQ(memory.GetSize(), size) << asked;
        EXPECT_EQ(memory.GetPosition(), 0);
        EXPECT_TRUE(allZero(memory));
        EXPECT_TRUE(memory.Bof());
    }
}

TEST(JYMemTools, ReadAndWriteThroughThePosition)
{
    struct Case {
        const char* what;
        bool write;
        int position, count, moved, after;
    };
    const Case cases[] = {
        {"read of count 0 takes the rest", false, 4, 0, 6, 10},
        {"read of a negative count takes the rest", false, 4, -3, 6, 10},
        {"read within", false, 2, 3, 3, 5},
        {"read beyond the end is cut", false, 8, 5, 2, 10},
        {"write is cut at the end", true, 6, 8, 4, 10},
        {"write of count 0 does nothing", true, 6, 0, 0, 6},
        {"write at the end moves nothing", true, 10, 3, 0, 10},
    };
    for (const Case& c : cases) {
        TMemoryOperation memory(10);
        const char source[] = "0123456789";
        memory.SetMemory(source, 0, 10);
        memory.SetPosition(c.position);
        char buffer[16] = {};
        const char input[] = "ABCDEFGH";
        const int moved = c.write ? memory.Write(input, c.count) : memory.Read(buffer, c.count);
        EXPECT_EQ(moved, c.moved) << c.what;
        EXPECT_EQ(memory.GetPosition(), c.after) << c.what;
        EXPECT_EQ(memory.GetSize(), 10) << c.what;
        if (!c.write) {
            EXPECT_EQ(std::string(buffer, static_cast<size_t>(moved)),
                      std::string(source).substr(static_cast<size_t>(c.position), static_cast<size_t>(moved)))
                << c.what;
        }
    }
    TMemoryOperation memory(10);
    memory.SetPosition(4);
    char buffer[16];
    memory.Read(buffer, 0);
    EXPECT_TRUE(memory.Eof());
}

TEST(JYMemTools, WriteAtTheEndOfTheBlockKeepsTheBytesBefore)
{
    TMemoryOperation memory(10);
    memory.SetPosition(6);
    EXPECT_EQ(memory.Write("ABCDEFGH", 8), 4);
    char bytes[10];
    memory.GetMemory(bytes, 0, 10);
    EXPECT_EQ(std::string(bytes, 10), std::string("\0\0\0\0\0\0ABCD", 10));
}

TEST(JYMemTools, PositionAndSize)
{
    TMemoryOperation memory(10);
    memory.SetPosition(11);
    EXPECT_EQ(memory.GetPosition(), 0);
    memory.SetPosition(10);
    EXPECT_EQ(memory.GetPosition(), 10);
    memory.SetPosition(-1);
    EXPECT_EQ(memory.GetPosition(), 0);
    memory.SetPosition(8);
    memory.SetSize(4);
    char buffer[8];
    EXPECT_EQ(memory.Read(buffer, 2), 0);
    EXPECT_EQ(memory.GetPosition(), 4);
    for (const int size : {0, -1}) {
        EXPECT_EQ(kvtest::raisedText([&] { memory.SetSize(size); }), QStringLiteral("Size cann`t small then 0"));
        EXPECT_EQ(memory.GetSize(), 4);
    }
    memory.SetMemory("wxyz", 0, 4);
    memory.SetSize(8);
    char grown[8];
    memory.GetMemory(grown, 0, 8);
    EXPECT_EQ(std::string(grown, 8), std::string("wxyz\0\0\0\0", 8));
    TMemoryOperation copy(3);
    copy.SetPosition(2);
    copy.Assign(memory);
    EXPECT_EQ(copy.GetSize(), 8);
    EXPECT_EQ(copy.GetPosition(), 2);
    EXPECT_EQ(std::memcmp(copy.GetAddress(), grown, 8), 0);
}

TEST(JYMemTools, BankCountAndIndexErrors)
{
    TWordBank bank;
    EXPECT_EQ(bank.GetCount(), 1);
    EXPECT_EQ(bank.GetSize(), 2);
    bank.SetCount(5);
    EXPECT_EQ(bank.GetSize(), 10);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bank.GetValue(i), 0);
    for (const int index : {5, -1})
        EXPECT_EQ(kvtest::raisedText([&] { bank.GetValue(index); }), QStringLiteral("Index outbound"));
    EXPECT_EQ(kvtest::raisedText([&] { bank.SetValue(5, 1); }), QStringLiteral("Index outbound"));
    EXPECT_EQ(kvtest::raisedText([&] { bank._GetValueAddress(5); }), QStringLiteral("Index outbound"));
    EXPECT_EQ(kvtest::raisedText([&] { bank.SetCount(0); }), QStringLiteral("Count cann`t small then 1"));
    EXPECT_EQ(bank.GetCount(), 5);
    EXPECT_EQ(bank.GetSize(), 10);
    TMemoryBank zero(0);
    EXPECT_EQ(zero.GetSize(), 32);
    EXPECT_EQ(kvtest::raisedText([&] { zero.SetCount(2); }), QStringLiteral("Size cann`t small then 0"));
    EXPECT_EQ(zero.GetCount(), 2);
}

TEST(JYMemTools, GrowingKeepsElementsAndZeroFillsTheNewOnes)
{
    TInt64Bank bank;
    bank.SetCount(2);
    bank.SetValue(0, -7);
    bank.SetValue(1, 1LL << 40);
    bank.SetCount(4);
    EXPECT_EQ(bank.GetValue(0), -7);
    EXPECT_EQ(bank.GetValue(1), 1LL << 40);
    EXPECT_EQ(bank.GetValue(2), 0);
    EXPECT_EQ(bank.GetValue(3), 0);
    EXPECT_EQ(bank.GetValue(0), *static_cast<int64_t*>(bank.TMemoryBank::GetValue(0)));
    TByteBank bytes;
    bytes.Assign(bank);
    EXPECT_EQ(bytes.GetCount(), 4);
    EXPECT_EQ(bytes.GetElementSize(), 8);
}

TEST(JYMemTools, TypedBanksKeepTheirTypes)
{
    TShortintBank shortints;
    shortints.SetValue(0, -1);
    EXPECT_EQ(shortints.GetValue(0), -1);
    TSmallintBank smallints;
    smallints.SetValue(0, -300);
    EXPECT_EQ(smallints.GetValue(0), -300);
    TCardinalBank cardinals;
    cardinals.SetValue(0, 4000000000u);
    EXPECT_EQ(cardinals.GetValue(0), 4000000000u);
    TIntegerBank integers;
    integers.SetValue(0, -5);
    EXPECT_EQ(integers.GetValue(0), -5);
    int target = 0;
    TPointerBank pointers;
    pointers.SetValue(0, &target);
    EXPECT_EQ(pointers.GetValue(0), &target);
    EXPECT_EQ(pointers.GetElementSize(), static_cast<int>(sizeof(void*)));
    JYMemBank::TPointerBank banked;
    banked.SetValue(0, &target);
    EXPECT_EQ(banked.GetValue(0), &target);
    JYMemBank::TDoubleBank doubles;
    doubles.SetCount(2);
    doubles.SetValue(1, 2.5);
    EXPECT_EQ(doubles.GetValue(1), 2.5);
    JYMemBank::TCharBank chars;
    chars.SetValue(0, 'x');
    EXPECT_EQ(chars.GetValue(0), 'x');
    EXPECT_EQ(kvtest::raisedText([&] { chars.GetValue(1); }), QStringLiteral("Index outbound"));
}

TEST(JYMemTools, InterfaceReferencesFreeTheBankAtTheLastRelease)
{
    auto* bank = new JYMemBank::TIntegerBank;
    void* raw = nullptr;
    ASSERT_EQ(bank->QueryInterface(JYMemBank::IID_IIntegerBank, &raw), jyTools::S_OK);
    auto* integers = static_cast<JYMemBank::IIntegerBank*>(raw);
    integers->SetValue(0, 42);
    EXPECT_EQ(bank->GetValue(0), 42);
    void* other = nullptr;
    ASSERT_EQ(integers->QueryInterface(IID_IMemoryBank, &other), jyTools::S_OK);
    auto* memoryBank = static_cast<IMemoryBank*>(other);
    EXPECT_EQ(memoryBank->GetCount(), 1);
    EXPECT_EQ(bank->RefCount(), 2);
    EXPECT_EQ(bank->QueryInterface(JYMemBank::IID_IDoubleBank, &other), jyTools::E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(memoryBank->_Release(), 1);
    EXPECT_EQ(integers->_Release(), 0); // frees the bank
}

} // namespace
