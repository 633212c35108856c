#pragma once
// Index of the first 0-based place of each ID in a list: made at the first lookup (a list only
// walked never hashes its IDs), kept while items are appended or the last one is taken out, and
// made again after any other change.
#include <string>
#include <unordered_map>

class TIndiceIDs {
public:
    // First place of ID among the N items, or -1; IDEn(i) gives the ID of the item at place i.
    template <class IDEn>
    int Primera(const std::string& ID, int N, IDEn&& IDEn_) const {
        if (!hecho_) {
            primeras_.clear();
            for (int i = 0; i < N; ++i) primeras_.emplace(IDEn_(i), i);
            hecho_ = true;
        }
        const auto it = primeras_.find(ID);
        return it == primeras_.end() ? -1 : it->second;
    }
    // An item with that ID was appended at place I.
    void Agregado(const std::string& ID, int I) {
        if (hecho_) primeras_.emplace(ID, I);
    }
    // The item with that ID at place I was taken out; Ultimo tells whether it was the last.
    void Quitado(const std::string& ID, int I, bool Ultimo) {
        if (!hecho_) return;
        if (!Ultimo) {
            hecho_ = false;
            return;
        }
        const auto it = primeras_.find(ID);
        if (it != primeras_.end() && it->second == I) primeras_.erase(it);
    }
    // Items moved or were put in the middle.
    void Olvidar() { hecho_ = false; }
    void Vaciar() {
        primeras_.clear();
        hecho_ = false;
    }

private:
    mutable std::unordered_map<std::string, int> primeras_;
    mutable bool hecho_ = false;
};
