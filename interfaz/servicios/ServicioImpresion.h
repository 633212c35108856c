#pragma once
// Printing a picture (a chart) on one page, scaled to fit with its proportions. The real service
// asks for the printer (a PDF file when the machine has none); tests write a PDF to a known file.
#include <QImage>
#include <filesystem>

class QPrinter;

class IServicioImpresion {
public:
    virtual ~IServicioImpresion() = default;
    // False when the user cancels.
    virtual bool Imprimir(const QImage& Imagen) = 0;
};

class TServicioImpresionQt : public IServicioImpresion {
public:
    bool Imprimir(const QImage& Imagen) override;
};

// Writes every printing to Archivo as a PDF and counts them.
class TServicioImpresionGuion : public IServicioImpresion {
public:
    explicit TServicioImpresionGuion(std::filesystem::path Archivo) : archivo_(std::move(Archivo)) {}
    bool Imprimir(const QImage& Imagen) override;
    int Impresiones() const { return impresiones_; }

private:
    std::filesystem::path archivo_;
    int impresiones_ = 0;
};

// Paints the picture centred on the printer's page, as large as it fits.
void ImprimirPagina(QPrinter& Impresora, const QImage& Imagen);
