/*
 * Draws triangles, blurs and copies with OpenGL ES 3.0, on the screen or into a texture. The
 * constructor links four programs and sets the state that the methods count on: blending on, the
 * vertex layout bound, texture unit 0 active. A method that changes any of these puts it back.
 * `setTarget` fixes the framebuffer and the size that later calls use, and `setMask` changes the
 * program of later textured draws.
 */
#include "backends/gles/GlesDevice.h"

#include <array>
#include <cstddef>

#include "backends/gles/GlFunctions.h"
#include "backends/gles/Shaders.h"

namespace lirrow {
namespace {

GLuint nameOf(TextureId texture) { return static_cast<GLuint>(texture); }

class GlesDevice final : public Device {
public:
    explicit GlesDevice(GlLoader loader) : gl_{loader} {
        GLint bound = 0;
        gl_.getIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        // The screen need not be framebuffer 0, so the one bound at the start is remembered for
        // `setTarget` to return to.
        screen_ = target_ = static_cast<GLuint>(bound);
        plain_ = link(shaders::triangles, shaders::dithering, shaders::plain);
        textured_ = link(shaders::triangles, shaders::undithered, shaders::textured);
        masked_ = link(shaders::triangles, shaders::undithered, shaders::masked);
        // This fragment shader declares its own input and output, so it takes no preamble.
        fourTaps_ = link(shaders::cover, "", shaders::fourTaps);
        gl_.genFramebuffers(1, &offscreen_);
        gl_.genFramebuffers(1, &copy_);
        describeVertices();
        // GL dithers by default; with that off, only the noise in the shader is added.
        gl_.disable(GL_DITHER);
        gl_.enable(GL_BLEND);
        // Colours are expected already multiplied by their alpha. Ink (0.5, 0, 0, 0.5) over opaque
        // blue gives (0.5, 0, 0.5, 1); with alpha 0 the colour is simply added.
        gl_.blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // The context must still be current here. Textures are not among these: whoever made one hands
    // it to `release`.
    ~GlesDevice() override {
        for (GLuint program : {plain_, textured_, masked_, fourTaps_}) gl_.deleteProgram(program);
        for (GLuint framebuffer : {offscreen_, copy_}) gl_.deleteFramebuffers(1, &framebuffer);
        for (GLuint buffer : {vertexBuffer_, indexBuffer_}) gl_.deleteBuffers(1, &buffer);
        gl_.deleteVertexArrays(1, &layout_);
    }

    TextureId makeTexture(int columns, int rows, Wrap wrapping) override {
        GLuint texture = 0;
        gl_.genTextures(1, &texture);
        gl_.bindTexture(GL_TEXTURE_2D, texture);
        // One level of a fixed size, whose contents are undefined until something is uploaded,
        // drawn or copied into it.
        gl_.texStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, columns, rows);
        // Enlarging is smooth by default, but shrinking would take the nearest texel.
        gl_.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            gl_.texParameteri(GL_TEXTURE_2D, axis, wrapping == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        return TextureId{texture};
    }

    void upload(TextureId texture, int x, int y, const Bitmap& image) override {
        gl_.bindTexture(GL_TEXTURE_2D, nameOf(texture));
        // At four bytes a pixel, rows of any width meet GL's default alignment of four, so the
        // pixels need no padding.
        gl_.texSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                          image.pixels.data());
    }

    void release(TextureId texture) override {
        const GLuint name = nameOf(texture);
        gl_.deleteTextures(1, &name);
    }

    void setTarget(TextureId texture, int columns, int rows) override {
        target_ = texture == TextureId::none ? screen_ : offscreen_;
        width_ = columns;
        height_ = rows;
        gl_.bindFramebuffer(GL_FRAMEBUFFER, target_);
        // `attach` acts on the framebuffer that is bound, so it has to follow the binding. One
        // framebuffer serves all textures in turn.
        if (target_ == offscreen_) attach(texture);
        gl_.viewport(0, 0, width_, height_);
    }

    void clear(Ink ink) override {
        gl_.clearColor(ink.r, ink.g, ink.b, ink.a);
        gl_.clear(GL_COLOR_BUFFER_BIT);
    }

    void draw(TextureId texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) override {
        // A mask affects only draws with a picture; without one the plain program is used even
        // while a mask is set.
        gl_.useProgram(texture == TextureId::none ? plain_ : hasMask_ ? masked_ : textured_);
        gl_.bindTexture(GL_TEXTURE_2D, nameOf(texture));
        stream(GL_ARRAY_BUFFER, std::as_bytes(vertices));
        stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
        // The null pointer means offset 0 in the bound index buffer. Indices of 16 bits reach at
        // most 65,536 vertices in a draw.
        gl_.drawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        keepRasteriserBusy(vertices.size());
    }

    void setMask(TextureId mask) override {
        hasMask_ = mask != TextureId::none;
        gl_.useProgram(masked_);
        // The uniform is set on the program in use, hence `useProgram` first. The mask is read
        // from unit 1, while the picture stays on unit 0, the default.
        gl_.uniform1i(gl_.getUniformLocation(masked_, "mask"), 1);
        gl_.activeTexture(GL_TEXTURE1);
        gl_.bindTexture(GL_TEXTURE_2D, nameOf(mask));
        // The other methods bind textures without choosing a unit, so unit 0 must be active again.
        gl_.activeTexture(GL_TEXTURE0);
    }

    void blur(TextureId source, float offset) override {
        gl_.useProgram(fourTaps_);
        // Turns texels of the target into texture coordinates: 1.5 at a width of 640 becomes
        // 0.0023. The source must not be the current target, since GL leaves reading and writing
        // one texture at once undefined.
        gl_.uniform2f(gl_.getUniformLocation(fourTaps_, "offset"), offset / static_cast<float>(width_),
                      offset / static_cast<float>(height_));
        gl_.bindTexture(GL_TEXTURE_2D, nameOf(source));
        // The blurred pixels replace what is there instead of mixing with it.
        gl_.disable(GL_BLEND);
        gl_.bindVertexArray(0);
        // The shader makes the corners from the vertex numbers 0, 1 and 2: (-1, -1), (3, -1) and
        // (-1, 3), which cover the target without any buffer.
        gl_.drawArrays(GL_TRIANGLES, 0, 3);
        gl_.bindVertexArray(layout_);
        gl_.enable(GL_BLEND);
    }

    void copyTo(TextureId texture) override {
        // Only the drawing side is rebound. The reading side stays on the current target, which is
        // what the blit copies from.
        gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_);
        attach(texture);
        gl_.blitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    }

    Bitmap read() override {
        Bitmap image(width_, height_);
        // GL delivers the bottom row first.
        gl_.readPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

    void finish() override { gl_.finish(); }

private:
    void compile(GLuint program, GLenum kind, const char* preamble, const char* source) {
        const GLuint shader = gl_.createShader(kind);
        // The header must come first, because `#version` has to open a shader.
        const std::array parts{shaders::header, preamble, source};
        gl_.shaderSource(shader, parts.size(), parts.data(), nullptr);
        // A failed compilation is not looked at here: it makes the linking fail, and `link`
        // reports that.
        gl_.compileShader(shader);
        gl_.attachShader(program, shader);
        // Only marks the shader; it lives on until its program is deleted.
        gl_.deleteShader(shader);
    }

    GLuint link(const char* vertexSource, const char* fragmentPreamble, const char* fragmentSource) {
        const GLuint program = gl_.createProgram();
        compile(program, GL_VERTEX_SHADER, "", vertexSource);
        compile(program, GL_FRAGMENT_SHADER, fragmentPreamble, fragmentSource);
        gl_.linkProgram(program);
        GLint linked = GL_FALSE;
        gl_.getProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return program;
        std::array<char, 256> reason{};
        gl_.getProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + reason.data());
    }

    void describeVertices() {
        gl_.genVertexArrays(1, &layout_);
        gl_.bindVertexArray(layout_);
        gl_.genBuffers(1, &vertexBuffer_);
        gl_.genBuffers(1, &indexBuffer_);
        // `vertexAttribPointer` records the buffer bound at that moment, and the layout remembers
        // the index buffer, so both are bound before the attributes are described.
        gl_.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        gl_.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // The locations and numbers of floats match the inputs of `shaders::triangles`, and must
        // change along with them and `Vertex`.
        describeAttribute(0, 3, offsetof(Vertex, x));
        describeAttribute(1, 3, offsetof(Vertex, u));
        describeAttribute(2, 4, offsetof(Vertex, ink));
    }

    void describeAttribute(GLuint location, GLint floats, std::size_t offset) {
        gl_.enableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
        gl_.vertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }

    void attach(TextureId texture) {
        gl_.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, nameOf(texture), 0);
    }

    void stream(GLenum buffer, std::span<const std::byte> bytes) {
        // Replaces the whole store, so earlier draws can keep their old data without a wait. Index
        // data goes to the buffer of the bound layout.
        gl_.bufferData(buffer, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    }

    /// A software rasteriser's threads idle until they are flushed to, while one thread prepares triangles.
    void keepRasteriserBusy(std::size_t vertices) {
        constexpr std::size_t verticesPerFlush = 6000;
        // With draws of 2,500 vertices the sum goes 2,500, 5,000, 7,500: the third one flushes,
        // and the count starts again at 0.
        unflushed_ += vertices;
        if (unflushed_ < verticesPerFlush) return;
        gl_.flush();
        unflushed_ = 0;
    }

    const GlFunctions gl_;
    GLuint plain_ = 0, textured_ = 0, masked_ = 0, fourTaps_ = 0;
    GLuint screen_ = 0, offscreen_ = 0, copy_ = 0, target_ = 0;
    GLuint layout_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    bool hasMask_ = false;
    // Zero until the first `setTarget`, which must therefore come before `blur`, `copyTo` and
    // `read`.
    int width_ = 0, height_ = 0;
    std::size_t unflushed_ = 0;
};

}  // namespace

std::unique_ptr<Device> makeGlesDevice(GlLoader loader) { return std::make_unique<GlesDevice>(loader); }

}  // namespace lirrow
