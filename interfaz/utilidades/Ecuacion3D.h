#pragma once
// Interpolation surfaces: a value at any plane position from scattered samples, by a linear
// distance kernel through the samples (Kriging) or by inverse-distance weights.
#include <limits>
#include <vector>

struct TPunto3D {
    double x = 0;
    double y = 0;
    double valor = 0;
};

using TPuntos3D = std::vector<TPunto3D>;

class TEcuacion3DGenerica {
public:
    virtual ~TEcuacion3DGenerica() = default;

    // Resizes the samples to N (new ones zero).
    void SetNumPuntos(int N);
    int GetNumPuntos() const { return static_cast<int>(puntos_.size()); }
    // The samples themselves, filled in place by the caller.
    TPuntos3D& GetPuntos() { return puntos_; }
    const TPuntos3D& GetPuntos() const { return puntos_; }

    void SetLimites(double MaxX, double MaxY, double MinX, double MinY);
    void GetLimites(double& MaxX, double& MaxY, double& MinX, double& MinY) const;
    void AmpliarLimites(double X, double Y);

    // Uniform random samples within the box and the value range; the box widens to hold them.
    // They are also written, x TAB y TAB value a line, to "LOS PUNTOS ALEATORIOS.TXT" in the
    // current directory.
    virtual void GenerarPuntosAleatorios(double MaxX, double MaxY, double MinX, double MinY, double MinValor,
                                         double MaxValor);
    virtual double GetZ(double X, double Y) = 0;

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    double maxX_ = -kInf, maxY_ = -kInf, minX_ = kInf, minY_ = kInf;
    TPuntos3D puntos_;
};

// Exact through the samples: weights w = d M^-1 from the distances d to the samples and the
// samples' distance matrix M, inverted once, at the first value. Samples at one position count
// as one, with their mean value.
class TEcuacion3D_Kriging : public TEcuacion3DGenerica {
public:
    explicit TEcuacion3D_Kriging(int N) { SetNumPuntos(N); }
    // Fewer than two distinct positions fail with "La MatrizMatematica No Es Invertible".
    double GetZ(double X, double Y) override;
    // How many times the distance matrix was inverted.
    int GetNumInversiones() const { return inversiones_; }

private:
    void CrearMatrizDistancias();
    std::vector<double> CrearVectorValores() const;
    std::vector<double> CrearVectorPunto(double X, double Y) const;
    std::vector<double> CalcularPesos(const std::vector<double>& Distancias) const;

    std::vector<TPunto3D> posiciones_;           //!< distinct sample positions
    std::vector<std::vector<int>> muestras_;     //!< the samples at each position
    std::vector<double> inversa_;                //!< row-major inverse of the distance matrix
    int inversiones_ = 0;
};

// Inverse-distance weights 1 / d^p; a sample at the position gives its own value.
class TEcuacion3D_Gravitacional : public TEcuacion3DGenerica {
public:
    TEcuacion3D_Gravitacional(int N, double Exponente) : exponente_(Exponente) { SetNumPuntos(N); }
    double GetZ(double X, double Y) override;

private:
    double exponente_;
};
