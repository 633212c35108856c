#pragma once
// The clipboard as seen by the windows: text and pictures. Tests put in a scripted clipboard
// that keeps what was copied.
#include <QImage>
#include <string>
#include <vector>

class IServicioPortapapeles {
public:
    virtual ~IServicioPortapapeles() = default;
    virtual void CopiarTexto(const std::string& Texto) = 0;
    virtual void CopiarImagen(const QImage& Imagen) = 0;
};

class TServicioPortapapelesQt : public IServicioPortapapeles {
public:
    void CopiarTexto(const std::string& Texto) override;
    void CopiarImagen(const QImage& Imagen) override;
};

class TServicioPortapapelesGuion : public IServicioPortapapeles {
public:
    void CopiarTexto(const std::string& Texto) override { textos_.push_back(Texto); }
    void CopiarImagen(const QImage& Imagen) override { imagenes_.push_back(Imagen); }

    const std::vector<std::string>& Textos() const { return textos_; }
    const std::vector<QImage>& Imagenes() const { return imagenes_; }

private:
    std::vector<std::string> textos_;
    std::vector<QImage> imagenes_;
};
