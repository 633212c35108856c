#pragma once
// The network side of the leak-location run: the zone of nodes nearest a centre in plan, and
// the measured pressure signals read from a file into the nodes' "Presion_Señal" series.
#include <filesystem>
#include <string>
#include <vector>

class TNodo;
class TRed;

class TPreparacionRed_AG_Fugas {
public:
    static TPreparacionRed_AG_Fugas& GetInstance();

    // The network's node list and a new empty zone.
    void SetRed(TRed& Red);
    // The N nodes nearest NodoZona in plan (itself first among equals at distance 0), in
    // ascending distance, appended to the zone, which is returned; N above the node count
    // gives every node.
    const std::vector<TNodo*>& GetZona(const std::string& NodoZona, int N);
    // Reads the TAB-separated signal file into "Presion_Señal" at Pasos steps of Dt seconds:
    // step 0 the first sample, step i the linear interpolation at i Dt between the nearest
    // samples strictly before and after it (the first sample's pressure at or before it, the
    // last one's at or after it). A cell that is not a number, a line of another column count,
    // an odd column count or a node that is not a junction fails before anything changes.
    void LeerSenal(const std::filesystem::path& Archivo, int Pasos, double Dt);

    TPreparacionRed_AG_Fugas(const TPreparacionRed_AG_Fugas&) = delete;
    TPreparacionRed_AG_Fugas& operator=(const TPreparacionRed_AG_Fugas&) = delete;

private:
    TPreparacionRed_AG_Fugas() = default;

    TRed* red_ = nullptr;
    std::vector<TNodo*> nodos_;
    std::vector<TNodo*> zona_;
};
