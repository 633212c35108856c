#pragma once
// The clipboard as seen by the windows: text and pictures. Tests put in a scripted clipboard
// that keeps what was copied, or refuses it when told to.
#include <QImage>
#include <string>
#include <vector>

class IServicioPortapapeles {
public:
    virtual ~IServicioPortapapeles() = default;
    // Fails when the text could not be put on the clipboard.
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
    void CopiarTexto(const std::string& Texto) override;
    void CopiarImagen(const QImage& Imagen) override { imagenes_.push_back(Imagen); }

    void Fallar(bool fallar) { fallar_ = fallar; }

    const std::vector<std::string>& Textos() const { return textos_; }
    const std::vector<QImage>& Imagenes() const { return imagenes_; }

private:
    std::vector<std::string> textos_;
    std::vector<QImage> imagenes_;
    bool fallar_ = false;
};
