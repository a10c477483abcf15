// TQvzArray<T>: a value type around a dynamic array with list operations in a functional style
// (filters, searches, set operations, grouping, joining).
//
// It is a plain record with one field, Data, so copies are cheap to reason about: every
// operation returns a new array and leaves the receiver alone, except Add, Pop and Shift, which
// change its length, and Fill, which changes its items. Optional functions are empty
// std::function values. Indexes outside the limits an operation allows are clamped or make the
// operation return the items unchanged, and Pop and Shift on an empty array give T{}, so no call
// reads outside the array. The game itself only looks a typed name up with FindIndex.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Rtl.h"

// The enumeration the library declares beside the array; no operation takes it.
enum class TQvzMerge { subtract, inBoth };

template <typename T>
struct TQvzArray {
  using Predicat = std::function<bool(const T&)>;
  using Texte = std::function<std::string(const T&)>;
  using Procedure = std::function<void(const T&)>;
  using TexteSeparateur = std::function<std::string(const T&, const std::string&)>;
  using Comparateur = std::function<bool(const T&, const T&)>;  // true when a goes before b

  std::vector<T> Data;

  // The text of an item: a string as it is, a number in decimal, anything else as streamed.
  static std::string texte(const T& item) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(item);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(item);
    } else {
      std::ostringstream flux;
      flux << item;
      return flux.str();
    }
  }

  static TQvzArray Create(std::vector<T> Source) { return TQvzArray{std::move(Source)}; }

  int Add(T aValue) {
    Data.push_back(std::move(aValue));
    return taille();
  }

  bool Any(const Predicat& Lambda) const { return std::any_of(Data.begin(), Data.end(), Lambda); }

  TQvzArray Concat(const TQvzArray& anArray) const {
    TQvzArray resultat = *this;
    resultat.Data.insert(resultat.Data.end(), anArray.Data.begin(), anArray.Data.end());
    return resultat;
  }

  bool Every(const Predicat& Lambda) const { return std::all_of(Data.begin(), Data.end(), Lambda); }

  // A negative index counts from the end; an end before the start, or a toElement of 0, means
  // the last index.
  TQvzArray Extract(int fromElement, int toElement) const {
    const int n = taille();
    int debut = fromElement < 0 ? fromElement + n : fromElement;
    int fin = toElement < 0 ? toElement + n : toElement;
    if (fin < debut || toElement == 0) fin = n - 1;
    debut = std::max(debut, 0);
    fin = std::min(fin, n - 1);
    TQvzArray resultat;
    for (int i = debut; i <= fin; ++i) resultat.Data.push_back(Data[static_cast<std::size_t>(i)]);
    return resultat;
  }

  // Writes aValue into items iStart to iEnd of the receiver. An empty receiver first gets iEnd
  // empty items (and iEnd is lowered by one); an iEnd of -1 or beyond the last index means the
  // last index.
  TQvzArray Fill(const T& aValue, int iStart, int iEnd) {
    if (Data.empty() && iEnd >= 0) {
      Data.resize(static_cast<std::size_t>(iEnd));
      --iEnd;
    }
    const int dernier = taille() - 1;
    if (iEnd == -1 || iEnd > dernier) iEnd = dernier;
    for (int i = std::max(iStart, 0); i <= iEnd; ++i) Data[static_cast<std::size_t>(i)] = aValue;
    return *this;
  }

  TQvzArray Filter(const Predicat& Lambda) const {
    TQvzArray resultat;
    std::copy_if(Data.begin(), Data.end(), std::back_inserter(resultat.Data), Lambda);
    return resultat;
  }

  // The items at the positions 2, 4, 6 ... counted from 1, then filtered.
  TQvzArray FilterEvenItems(const Predicat& Lambda) const { return unSurDeux(1).Filter(Lambda); }
  // The items at the positions 1, 3, 5 ... counted from 1, then filtered.
  TQvzArray FilterOddItems(const Predicat& Lambda) const { return unSurDeux(0).Filter(Lambda); }

  // The index of the first item the predicate holds for, or -1.
  int FindIndex(const Predicat& Lambda) const {
    int index = -1;
    for (const T& item : Data) {
      ++index;
      if (Lambda(item)) return index;
    }
    return -1;
  }

  T FirstOrDefault(const Predicat& Lambda = nullptr) const {
    for (const T& item : Data) {
      if (!Lambda || Lambda(item)) return item;
    }
    return T{};
  }

  // Calls the procedure from fromElement to the end, or to toElement when that lies after
  // fromElement and within the array.
  void ForEach(const Procedure& Lambda, int fromElement = 0, int toElement = 0) const {
    const int n = taille();
    const int fin = toElement > fromElement && toElement < n ? toElement : n - 1;
    for (int i = std::max(fromElement, 0); i <= fin; ++i) Lambda(Data[static_cast<std::size_t>(i)]);
  }

  // Groups texts "key<sep>value": one item per key, "key<sep>" then the key's values joined by
  // blanks. A text without the separator has the empty key. Keys come in the map's order.
  TQvzArray Gather(const TexteSeparateur& Lambda, const std::string& sep) const {
    std::map<std::string, std::string> groupes;
    for (const T& item : Data) {
      const std::string texteItem = Lambda(item, sep);
      const std::size_t position = sep.empty() ? std::string::npos : texteItem.find(sep);
      const bool avecCle = position != std::string::npos;
      const std::string cle = avecCle ? texteItem.substr(0, position) : std::string();
      const std::string valeur = avecCle ? texteItem.substr(position + sep.size()) : texteItem;
      auto [place, nouveau] = groupes.try_emplace(cle, valeur);
      if (!nouveau) place->second += " " + valeur;
    }
    TQvzArray resultat;
    for (const auto& [cle, valeurs] : groupes) resultat.Data.push_back(T(cle + sep + valeurs));
    return resultat;
  }

  // With a mapping, an item whose mapping equals aValue's; without, an item whose text does.
  bool Includes(const T& aValue, const Texte& lambda = nullptr) const {
    const auto cle = [&](const T& item) { return lambda ? lambda(item) : texte(item); };
    const std::string cherchee = cle(aValue);
    return std::any_of(Data.begin(), Data.end(),
                       [&](const T& item) { return cle(item) == cherchee; });
  }

  // aValue before position index; index = n appends; an index outside 0..n changes nothing.
  TQvzArray Insert(const T& aValue, int index) const {
    TQvzArray resultat = *this;
    if (index < 0 || index > taille()) return resultat;
    resultat.Data.insert(resultat.Data.begin() + index, aValue);
    return resultat;
  }

  TQvzArray IntersectionWith(const TQvzArray& anotherArray, const Texte& lambda = nullptr) const {
    return Filter([&](const T& item) { return anotherArray.Includes(item, lambda); });
  }

  // Each text (or mapping) followed by sep, then a final sep removed (compared without case).
  std::string Join(const std::string& sep, const Texte& lambda = nullptr) const {
    std::string resultat;
    for (const T& item : Data) resultat += (lambda ? lambda(item) : texte(item)) + sep;
    if (!sep.empty() && resultat.size() >= sep.size() &&
        platform::sameText(std::string_view(resultat).substr(resultat.size() - sep.size()), sep)) {
      resultat.erase(resultat.size() - sep.size());
    }
    return resultat;
  }

  // Each value found more than once, once, in the set's order.
  TQvzArray KeepDuplicates() const {
    std::set<T> vus, doubles;
    for (const T& item : Data) {
      if (!vus.insert(item).second) doubles.insert(item);
    }
    return TQvzArray{std::vector<T>(doubles.begin(), doubles.end())};
  }

  T LastOrDefault(const Predicat& Lambda = nullptr) const {
    for (auto it = Data.rbegin(); it != Data.rend(); ++it) {
      if (!Lambda || Lambda(*it)) return *it;
    }
    return T{};
  }

  // The key held by more than half of the items (Boyer-Moore vote), or noAbsoluteMajority.
  std::string AbsoluteMajorityElement(const Texte& Lambda,
                                      const std::string& noAbsoluteMajority) const {
    std::vector<std::string> cles;
    for (const T& item : Data) cles.push_back(Lambda ? Lambda(item) : texte(item));
    std::string candidat;
    int compte = 0;
    for (const std::string& cle : cles) {
      if (compte == 0) {
        candidat = cle;
        compte = 1;
      } else {
        compte += cle == candidat ? 1 : -1;
      }
    }
    const auto voix = std::count(cles.begin(), cles.end(), candidat);
    return !cles.empty() && 2 * voix > static_cast<long>(cles.size()) ? candidat
                                                                      : noAbsoluteMajority;
  }

  // The last item, removed from the receiver; T{} and no change when it is empty.
  T Pop() {
    if (Data.empty()) return T{};
    T dernier = std::move(Data.back());
    Data.pop_back();
    return dernier;
  }

  // Runs the mapping on each item for its side effects.
  TQvzArray Print(const Texte& Lambda) const {
    for (const T& item : Data) Lambda(item);
    return *this;
  }

  TQvzArray Remove(const TQvzArray& anotherArray, const Texte& lambda = nullptr) const {
    return Filter([&](const T& item) { return !anotherArray.Includes(item, lambda); });
  }

  TQvzArray Reverse() const { return TQvzArray{std::vector<T>(Data.rbegin(), Data.rend())}; }

  // The first item, removed from the receiver; T{} and no change when it is empty.
  T Shift() {
    if (Data.empty()) return T{};
    T premier = std::move(Data.front());
    Data.erase(Data.begin());
    return premier;
  }

  TQvzArray Swap(int index1, int index2) const {
    TQvzArray resultat = *this;
    if (dansLimites(index1) && dansLimites(index2)) {
      std::swap(resultat.Data[static_cast<std::size_t>(index1)],
                resultat.Data[static_cast<std::size_t>(index2)]);
    }
    return resultat;
  }

  TQvzArray Sort(const Comparateur& Comparer = nullptr) const {
    TQvzArray resultat = *this;
    if (Comparer) {
      std::sort(resultat.Data.begin(), resultat.Data.end(), Comparer);
    } else {
      std::sort(resultat.Data.begin(), resultat.Data.end());
    }
    return resultat;
  }

  TQvzArray SuchAs(int index, const T& aValue) const {
    TQvzArray resultat = *this;
    if (dansLimites(index)) resultat.Data[static_cast<std::size_t>(index)] = aValue;
    return resultat;
  }

  // The receiver's items the other lacks, then the other's items the receiver lacks.
  TQvzArray SymmetricalDifferenceWith(const TQvzArray& anotherArray,
                                      const Texte& lambda = nullptr) const {
    const TQvzArray moi = *this;
    return Remove(anotherArray, lambda).Concat(anotherArray.Remove(moi, lambda));
  }

  std::vector<T> ToArray() const { return Data; }

  std::map<int, T> ToDictionary(int iStartKey) const {
    std::map<int, T> dictionnaire;
    for (int i = 0; i < taille(); ++i)
      dictionnaire[iStartKey + i] = Data[static_cast<std::size_t>(i)];
    return dictionnaire;
  }

  // The mappings joined by sep; a separator follows only a non-empty beginning.
  std::string ToString(const Texte& Lambda, const std::string& sep) const {
    std::string resultat;
    for (const T& item : Data)
      resultat = resultat.empty() ? Lambda(item) : resultat + sep + Lambda(item);
    return resultat;
  }

  // The symmetric difference followed by the receiver's items found in both.
  TQvzArray UnionWith(const TQvzArray& anotherArray, const Texte& lambda = nullptr) const {
    return SymmetricalDifferenceWith(anotherArray, lambda)
        .Concat(IntersectionWith(anotherArray, lambda));
  }

  // Each distinct value once: sorted with the comparer, or in the set's order.
  TQvzArray Unique(const Comparateur& Comparer = nullptr) const {
    const std::set<T> distincts(Data.begin(), Data.end());
    TQvzArray resultat{std::vector<T>(distincts.begin(), distincts.end())};
    return Comparer ? resultat.Sort(Comparer) : resultat;
  }

 private:
  int taille() const { return static_cast<int>(Data.size()); }
  bool dansLimites(int index) const { return index >= 0 && index < taille(); }
  TQvzArray unSurDeux(std::size_t premier) const {
    TQvzArray resultat;
    for (std::size_t i = premier; i < Data.size(); i += 2) resultat.Data.push_back(Data[i]);
    return resultat;
  }
};
