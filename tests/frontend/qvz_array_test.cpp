// The generic array: one table of operations over small string arrays, each case giving the
// result as text, plus the in-place operations and the receiver left alone by the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/QvzArray.h"

namespace {

using Tableau = TQvzArray<std::string>;

// Takes the items by value and moves them into Create.
Tableau t(std::vector<std::string> items) {
  return Tableau::Create(std::move(items));
}

// "[a,b,c]"
std::string ecrit(const Tableau& a) {
  return "[" + a.Join(",") + "]";
}

// Each char goes through unsigned char, since std::toupper is undefined for negative values other
// than EOF.
std::string majuscules(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// One row of the table: a name printed on failure, the operation giving its result as text, and
// that text as expected.
struct Cas {
  const char* nom;
  std::function<std::string()> calcul;
  const char* attendu;
};

// Shared by many cases and const, so every case on them must use operations that return a new
// array.
const Tableau abc = t({"a", "b", "c"});
const Tableau cinq = t({"0", "1", "2", "3", "4"});

// Traced from the cases: Extract(1,0) runs from 1 to the end, (-2,-1) counts back from the end to
// give [3,4], (3,1) has its end before its start and gives index 3 to the end, and (1,2) keeps
// indexes 1 to 2; Insert at the count appends and beyond it changes nothing.
const Cas kCas[] = {
    {"FindIndex found",
     [] { return std::to_string(abc.FindIndex([](auto& x) { return x == "b"; })); }, "1"},
    {"FindIndex missing",
     [] { return std::to_string(abc.FindIndex([](auto& x) { return x == "z"; })); }, "-1"},
    {"FindIndex first of equals",
     [] {
       return std::to_string(t({"x", "b", "b"}).FindIndex([](auto& x) { return x == "b"; }));
     },
     "1"},
    {"FirstOrDefault empty", [] { return t({}).FirstOrDefault(); }, ""},
    {"FirstOrDefault predicate", [] { return abc.FirstOrDefault([](auto& x) { return x > "a"; }); },
     "b"},
    {"LastOrDefault never", [] { return abc.LastOrDefault([](auto&) { return false; }); }, ""},
    {"LastOrDefault plain", [] { return abc.LastOrDefault(); }, "c"},
    {"Extract 1,0", [] { return ecrit(cinq.Extract(1, 0)); }, "[1,2,3,4]"},
    {"Extract -2,-1", [] { return ecrit(cinq.Extract(-2, -1)); }, "[3,4]"},
    {"Extract 3,1", [] { return ecrit(cinq.Extract(3, 1)); }, "[3,4]"},
    {"Extract 1,2", [] { return ecrit(cinq.Extract(1, 2)); }, "[1,2]"},
    {"Insert at n appends", [] { return ecrit(abc.Insert("z", 3)); }, "[a,b,c,z]"},
    {"Insert beyond n unchanged", [] { return ecrit(abc.Insert("z", 4)); }, "[a,b,c]"},
    {"Insert at 0", [] { return ecrit(abc.Insert("z", 0)); }, "[z,a,b,c]"},
    {"Majority a,b,a",
     [] {
       // "a" holds 2 of 3 items, more than half, so it wins.
       return t({"a", "b", "a"}).AbsoluteMajorityElement(nullptr, "none");
     },
     "a"},
    {"Majority a,b",
     [] {
       // 1 of 2 is not more than half, so the default "none" is returned.
       return t({"a", "b"}).AbsoluteMajorityElement(nullptr, "none");
     },
     "none"},
    {"Majority empty", [] { return t({}).AbsoluteMajorityElement(nullptr, "none"); }, "none"},
    {"Majority by mapping",
     [] {
       // Mapped through majuscules, "a" and "A" both count as "A", 2 of 3 items.
       return t({"a", "A", "b"}).AbsoluteMajorityElement(majuscules, "none");
     },
     "A"},
    {"SymmetricalDifference",
     [] {
       // Items in either array but not both: a and c from the receiver, then d.
       return ecrit(abc.SymmetricalDifferenceWith(t({"b", "d"})));
     },
     "[a,c,d]"},
    {"Union",
     [] {
       // The result is ordered a, c, d, then the common b.
       return ecrit(abc.UnionWith(t({"b", "d"})));
     },
     "[a,c,d,b]"},
    {"Intersection keeps duplicates",
     [] {
       // Every b of the receiver is kept, so duplicates survive.
       return ecrit(t({"b", "a", "b"}).IntersectionWith(t({"b"})));
     },
     "[b,b]"},
    {"Intersection by mapping", [] { return ecrit(abc.IntersectionWith(t({"B"}), majuscules)); },
     "[b]"},
    {"Remove",
     [] {
       // Removes every item found in the argument.
       return ecrit(abc.Remove(t({"a", "c"})));
     },
     "[b]"},
    {"Join",
     [] {
       return t({"a", "b"}).Join(";");
     },
     "a;b"},
    {"Join mapped",
     [] {
       return t({"a", "b"}).Join(";", majuscules);
     },
     "A;B"},
    {"Join empty", [] { return t({}).Join(";"); }, ""},
    {"ToString skips an empty beginning",
     [] {
       // The mapping turns "a" into an empty string, and no leading separator is written for it.
       return t({"a", "b"}).ToString([](auto& x) { return x == "a" ? std::string() : x; }, ";");
     },
     "b"},
    {"ToString", [] { return abc.ToString(majuscules, "-"); }, "A-B-C"},
    {"Gather",
     [] {
       // Items are grouped by the text before ':' and their values are joined with a space, in the
       // order of first appearance.
       return ecrit(t({"x:1", "y:2", "x:3"}).Gather([](auto& x, auto&) { return x; }, ":"));
     },
     "[x:1 3,y:2]"},
    {"Gather without separator",
     [] {
       // With no ':' in an item the key is empty and the whole item becomes its value.
       return ecrit(t({"v", "w"}).Gather([](auto& x, auto&) { return x; }, ":"));
     },
     "[:v w]"},
    {"Filter", [] { return ecrit(abc.Filter([](auto& x) { return x != "b"; })); }, "[a,c]"},
    {"FilterOddItems", [] { return ecrit(cinq.FilterOddItems([](auto&) { return true; })); },
     "[0,2,4]"},
    {"FilterEvenItems",
     [] { return ecrit(cinq.FilterEvenItems([](auto& x) { return x != "1"; })); }, "[3]"},
    {"Any Every empty",
     [] {
       // Any on an empty array is false and Every is true.
       return std::string(t({}).Any([](auto&) { return true; }) ? "1" : "0") +
              (t({}).Every([](auto&) { return false; }) ? "1" : "0");
     },
     "01"},
    {"Includes by text and mapping",
     [] {
       // Without a mapping the match is exact; with majuscules "B" matches "b".
       return std::string(abc.Includes("b") ? "1" : "0") + (abc.Includes("B") ? "1" : "0") +
              (abc.Includes("B", majuscules) ? "1" : "0");
     },
     "101"},
    {"Concat", [] { return ecrit(abc.Concat(t({"d"}))); }, "[a,b,c,d]"},
    {"Reverse", [] { return ecrit(abc.Reverse()); }, "[c,b,a]"},
    {"Sort default",
     [] {
       // The default order is by char value, so the capital letter comes first.
       return ecrit(t({"b", "C", "a"}).Sort());
     },
     "[C,a,b]"},
    {"Sort comparer",
     [] {
       return ecrit(t({"b", "c", "a"}).Sort([](auto& x, auto& y) { return x > y; }));
     },
     "[c,b,a]"},
    {"Swap", [] { return ecrit(abc.Swap(0, 2)); }, "[c,b,a]"},
    {"Swap out of range", [] { return ecrit(abc.Swap(0, 3)); }, "[a,b,c]"},
    {"SuchAs", [] { return ecrit(abc.SuchAs(1, "z")); }, "[a,z,c]"},
    {"SuchAs out of range", [] { return ecrit(abc.SuchAs(5, "z")); }, "[a,b,c]"},
    {"KeepDuplicates",
     [] {
       // Only items seen more than once, each once and in sorted order.
       return ecrit(t({"b", "a", "b", "c", "a", "b"}).KeepDuplicates());
     },
     "[a,b]"},
    {"Unique",
     [] {
       // Duplicates are dropped and the result is sorted in ascending order.
       return ecrit(t({"b", "a", "b"}).Unique());
     },
     "[a,b]"},
    {"Unique sorted by comparer",
     [] {
       // A descending comparer gives the unique items in descending order.
       return ecrit(t({"b", "a", "b"}).Unique([](auto& x, auto& y) { return x > y; }));
     },
     "[b,a]"},
    {"ToDictionary",
     [] {
       // Keys start at the given number: a at 10, b at 11, c at 12.
       auto d = abc.ToDictionary(10);
       return d[10] + d[12] + std::to_string(d.size());
     },
     "ac3"},
};

// Every row runs even after a failure, and its name tells which row failed.
TEST(QvzArray, OperationsTable) {
  for (const Cas& c : kCas) EXPECT_EQ(c.calcul(), c.attendu) << c.nom;
}

// The counter proves that an empty array returns -1 without calling the predicate at all.
TEST(QvzArray, FindIndexOnAnEmptyArrayNeverCallsThePredicate) {
  int appels = 0;
  EXPECT_EQ(t({}).FindIndex([&](auto&) { return ++appels > 0; }), -1);
  EXPECT_EQ(appels, 0);
}

// Fill, Add, Pop and Shift change the receiver; Pop and Shift on an empty array return an empty
// string, and Sort, Reverse and Extract leave even a const receiver as it was.
TEST(QvzArray, InPlaceOperationsChangeTheReceiverAndOnlyThey) {
  Tableau vide;
  // On an empty array Fill(x, 0, 5) leaves 5 items, while on ten items the same call replaces
  // indexes 0 to 5, six items.
  EXPECT_EQ(vide.Fill("x", 0, 5).Data.size(), 5u);
  EXPECT_EQ(ecrit(vide), "[x,x,x,x,x]");

  Tableau dix = t({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  dix.Fill("x", 0, 5);
  EXPECT_EQ(ecrit(dix), "[x,x,x,x,x,x,6,7,8,9]");
  // An end of -1 fills from index 1 to the last item.
  EXPECT_EQ(ecrit(t({"0", "1", "2"}).Fill("x", 1, -1)), "[0,x,x]");

  Tableau pile = t({"a", "b"});
  EXPECT_EQ(pile.Add("c"), 3);
  EXPECT_EQ(pile.Pop(), "c");
  EXPECT_EQ(pile.Shift(), "a");
  EXPECT_EQ(ecrit(pile), "[b]");
  Tableau rien;
  EXPECT_EQ(rien.Pop(), "");
  EXPECT_EQ(rien.Shift(), "");
  EXPECT_TRUE(rien.Data.empty());

  const Tableau desordre = t({"b", "a"});
  const Tableau copie = desordre;
  desordre.Sort();
  desordre.Reverse();
  desordre.Extract(0, 0);
  EXPECT_EQ(desordre.Data, copie.Data);
}

// ForEach ranges are inclusive: (0,0) and an end before the start both run to the last item; Print
// calls the function on each item and returns the array unchanged.
TEST(QvzArray, ForEachVisitsFromTheStartToTheEndOrToAValidEnd) {
  const Tableau a = cinq;
  auto visites = [&](int de, int a_) {
    std::string vu;
    a.ForEach([&](auto& x) { vu += x; }, de, a_);
    return vu;
  };
  EXPECT_EQ(visites(0, 0), "01234");
  EXPECT_EQ(visites(1, 3), "123");
  EXPECT_EQ(visites(2, 9), "234");  // an end beyond the last index means the end
  EXPECT_EQ(visites(3, 1), "34");
  std::string imprime;
  EXPECT_EQ(ecrit(abc.Print([&](auto& x) { return imprime += x; })), "[a,b,c]");
  EXPECT_EQ(imprime, "abc");
}

}  // namespace
