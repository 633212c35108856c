#pragma once
// The curves of the optimal head line: each is fitted through two points (distance from the
// source, head) and then evaluated at any distance.
class TEcuacion2DGenerica {
public:
    virtual ~TEcuacion2DGenerica() = default;
    // Fits the curve through (X1, Y1) and (X2, Y2).
    virtual void SetParametros(double X1, double Y1, double X2, double Y2) = 0;
    virtual double Evaluar(double X) const = 0;
};

// "Lineal": the chord.
class TEcuacionLineal : public TEcuacion2DGenerica {
public:
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override { return m_ * X + b_; }

private:
    double m_ = 0;
    double b_ = 0;
};

// "Cuadrática": the parabola through both points and the chord's midpoint lowered by the sag
// times the head difference.
class TEcuacionCuadratica : public TEcuacion2DGenerica {
public:
    static constexpr double kFlechaInicial = 0.15;

    explicit TEcuacionCuadratica(double Flecha = kFlechaInicial) : flecha_(Flecha) {}
    void SetFlecha(double Flecha) { flecha_ = Flecha; }
    double GetFlecha() const { return flecha_; }
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override { return a_ * X * X + b_ * X + c_; }

private:
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;
    double flecha_;
};

// "Catenaria": through (Xmin, Ymin) and (Xmax, Ymax) when rising, else (Xmin, Ymax) and
// (Xmax, Ymin).
class TEcuacionCatenaria : public TEcuacion2DGenerica {
public:
    // Refuses a scale that cannot be computed; the bounds keep the new values then.
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override;

private:
    double xmin_ = 0;
    double xmax_ = 100;
    double ymin_ = 15;
    double ymax_ = 0;
    double k_ = 10;
    bool creciente_ = false;
};

// "Elíptica": the lower-left quarter of the ellipse centred at (Xmax, Ymax).
class TEcuacionElipse : public TEcuacion2DGenerica {
public:
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override;

private:
    double xmax_ = 0;
    double ymax_ = 0;
    double a_ = 0;
    double b_ = 0;
};

// "Gaussiana": centred at 0, through (0, Ymax) and (Xmax - Xmin, Ymin).
class TEcuacionGaussiana : public TEcuacion2DGenerica {
public:
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override;

private:
    double s_ = 1;
    double a_ = 1;
};

// "Recíproca": 1 / (q x + p) through (0, Ymax) and (Xmax - Xmin, Ymin).
class TEcuacionReciproca : public TEcuacion2DGenerica {
public:
    void SetParametros(double X1, double Y1, double X2, double Y2) override;
    double Evaluar(double X) const override { return 1 / (q_ * X + p_); }

private:
    double p_ = 0;
    double q_ = 0;
};
