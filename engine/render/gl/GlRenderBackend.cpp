// The OpenGL back end. Keeps a GPU copy of every mesh, texture and render texture it has
// drawn, refreshed by version and freed when the engine object dies; draws each view as:
// shadow map, clear, opaque, sky, transparent.
#include "engine/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

// Attribute slots of the vertex layout. Link binds no attribute names, so the shader sources have
// to declare these same locations; a number changed here has to change there too, or MeshFor feeds
// an attribute the wrong data.
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kNormalSlot = 1;
constexpr GLuint kColorSlot = 2;
constexpr GLuint kUvSlot = 3;

// One interleaved vertex as MeshFor packs it: 12 + 12 + 4 + 8 = 36 bytes, which is also the
// stride. The attribute pointers use offsetof, so members may move, but a changed type or count
// needs its glVertexAttribPointer call changed as well.
struct Vertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    float uv[2];
};

// GPU copy of a mesh. A vao of 0 means nothing has been made yet; version is the mesh version last
// uploaded. All submeshes share one vertex buffer and one index buffer.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::uint64_t version = 0;
    std::vector<std::pair<std::size_t, GLsizei>> submeshes;  // offset (in indices), count
};

struct GlTexture {
    GLuint texture = 0;
    std::uint64_t version = 0;
};

// A framebuffer with its colour texture and depth buffer, used for render textures and for the
// offscreen screen. depth stays 0 for a render texture without depth. Render textures are
// refreshed by version, the screen by comparing width and height.
struct GlTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
};

// The shader bodies keep to what both APIs share; only the header differs. OpenGL ES gives
// fragment shaders no default float precision, and the phones' GPUs honour what is asked.
constexpr const char* kDesktopHeader = "#version 330 core\nprecision highp float;\n";
constexpr const char* kEsHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

// Joins header and body into one source, since the #version line has to come first. On failure it
// puts the driver's log in error, frees the shader and returns 0, so the caller has nothing to
// clean up for this stage.
GLuint Compile(GLenum type, const char* header, const char* body, std::string& error) {
    const std::string source = std::string(header) + body;
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 4096> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader failed to compile: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* header, const char* vertexBody, const char* fragmentBody,
            std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header, vertexBody, error);
    if (!vertex) {
        return 0;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header, fragmentBody, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and live on until the program lets go of
    // them, so these two calls cover both the success and the failure path below.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 4096> log{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("program failed to link: ") + log.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Uniform locations of a program; absent ones read -1 and are skipped by GL.
struct Program {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, viewProjection = -1, shadowMatrix = -1, mainTexST = -1;
    GLint color = -1, secondaryColor = -1, emission = -1, glossiness = -1, mainTex = -1;
    GLint sunDirection = -1, sunColor = -1, ambientSky = -1, ambientGround = -1;
    GLint pointCount = -1, pointLights = -1, pointColors = -1;
    GLint shadowsOn = -1, shadowMap = -1, shadowStrength = -1, shadowTexel = -1, shadowBias = -1;
    GLint cameraPosition = -1, fogMode = -1, fogParams = -1, fogColor = -1;
    GLint screenSpace = -1, viewport = -1;
    GLint inverseViewProjection = -1, topColor = -1, horizonColor = -1, bottomColor = -1;
    GLint exponent = -1, sunSize = -1;
    std::uint64_t viewStamp = 0;  // the view whose uniforms are loaded
    // The material values last loaded, so that draws of one material load them once.
    const Material* material = nullptr;
    const ShaderProperties* overrides = nullptr;
    int receiveShadows = -1;

    // Has to run once after a successful Link and before the first draw: the locations start at
    // -1, and GL quietly ignores writes to -1.
    void Locate() {
        auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel");
        normalMatrix = at("uNormalMatrix");
        viewProjection = at("uViewProjection");
        shadowMatrix = at("uShadowMatrix");
        mainTexST = at("uMainTexST");
        color = at("uColor");
        secondaryColor = at("uSecondaryColor");
        emission = at("uEmission");
        glossiness = at("uGlossiness");
        mainTex = at("uMainTex");
        sunDirection = at("uSunDirection");
        sunColor = at("uSunColor");
        ambientSky = at("uAmbientSky");
        ambientGround = at("uAmbientGround");
        pointCount = at("uPointLightCount");
        pointLights = at("uPointLights");
        pointColors = at("uPointColors");
        shadowsOn = at("uShadowsOn");
        shadowMap = at("uShadowMap");
        shadowStrength = at("uShadowStrength");
        shadowTexel = at("uShadowTexel");
        shadowBias = at("uShadowBias");
        cameraPosition = at("uCameraPosition");
        fogMode = at("uFogMode");
        fogParams = at("uFogParams");
        fogColor = at("uFogColor");
        screenSpace = at("uScreenSpace");
        viewport = at("uViewport");
        inverseViewProjection = at("uInverseViewProjection");
        topColor = at("uTopColor");
        horizonColor = at("uHorizonColor");
        bottomColor = at("uBottomColor");
        exponent = at("uExponent");
        sunSize = at("uSunSize");
        // glUniform writes to the program in use, so it is selected first. The units stay with the
        // program, hence set once: material texture on 0, shadow map on 1. Left at the default,
        // both samplers would share unit 0, which GL refuses to draw with when their types differ.
        glUseProgram(id);
        glUniform1i(mainTex, 0);
        glUniform1i(shadowMap, 1);
    }
};

void SetColor3(GLint location, const Color& c) {
    glUniform3f(location, c.r, c.g, c.b);
}
void SetColor4(GLint location, const Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// A material value with the renderer's overrides applied over it.
Color ColorOf(const Material& material, const ShaderProperties* overrides, int id) {
    if (overrides) {
        if (auto value = overrides->GetColor(id)) {
            return *value;
        }
    }
    return material.GetColor(id);
}
float FloatOf(const Material& material, const ShaderProperties* overrides, int id) {
    if (overrides) {
        if (auto value = overrides->GetFloat(id)) {
            return *value;
        }
    }
    return material.GetFloat(id);
}
Vector4 VectorOf(const Material& material, const ShaderProperties* overrides, int id) {
    if (overrides) {
        if (auto value = overrides->GetVector(id)) {
            return *value;
        }
    }
    return material.GetVector(id);
}
// Asks whether the override exists, not whether it holds a texture: an override set to null hides
// the material's texture, and TextureFor then supplies white. The raw pointer is borrowed, not
// owned.
Texture* TextureOf(const Material& material, const ShaderProperties* overrides, int id) {
    if (overrides && overrides->Find(id)) {
        return overrides->GetTexture(id).get();
    }
    return material.GetTexture(id).get();
}

// Draws views through cached GPU copies. BeginFrame sets the screen size and frees copies of dead
// objects; Render then runs once per view and fetches its data through MeshFor, TextureFor and
// TargetFor, which upload only when a copy's version is out of date. The setters for program,
// blend, cull and depth writes remember the last value, so once drawing has begun that state must
// change through them alone, or the cache no longer tells what GL has. Calls that reach GL, the
// destructor included, need the context current.
class GlRenderBackend final : public RenderBackend {
public:
    explicit GlRenderBackend(const GlBackendOptions& options) : options_(options) {}
    ~GlRenderBackend() override;

    bool Initialise(std::string& error);
    std::string_view name() const override { return "opengl"; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void Render(const RenderView& view, RenderStats& stats) override;
    void EndFrame() override {}
    void Finish() override { glFinish(); }
    bool ReadScreenPixels(std::vector<Color32>& pixels, int& width, int& height) override;

private:
    GlMesh& MeshFor(const Mesh& mesh);
    GLuint TextureFor(Texture* texture);
    GlTarget& TargetFor(RenderTexture& texture);
    void EnsureShadowMap(int resolution);
    void EnsureScreenTarget();
    void FreeReleased();

    void BindTarget(const RenderView& view);
    void Clear(const RenderView& view);
    void DrawShadows(const RenderView& view, RenderStats& stats);
    void DrawItems(const RenderView& view, const std::vector<DrawItem>& items, RenderStats& stats);
    void DrawSky(const RenderView& view, RenderStats& stats);
    void LoadViewUniforms(Program& program, const RenderView& view);
    void SetBlend(BlendMode mode);
    void SetCull(CullMode mode, bool invert);
    void SetDepthWrite(bool write);
    void UseProgram(Program& program);

    GlBackendOptions options_;
    Program lit_, unlit_, sky_, depth_;
    // Core profiles refuse to draw with no vertex array bound, so the sky, which has no vertex
    // data, binds this empty one.
    GLuint emptyVao_ = 0;
    GLuint shadowFramebuffer_ = 0;
    GLuint shadowTexture_ = 0;
    int shadowResolution_ = 0;
    GlTarget screen_;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    std::unordered_map<std::uint64_t, GlMesh> meshes_;
    std::unordered_map<std::uint64_t, GlTexture> textures_;
    std::unordered_map<std::uint64_t, GlTarget> targets_;
    std::vector<Vertex> scratch_;
    std::vector<std::uint32_t> indexScratch_;
    // Goes up by one per Render. A program whose viewStamp differs still holds another view's
    // uniforms; both start at 0, so the first view, number 1, is sure to load.
    std::uint64_t viewStamp_ = 0;
    // Results of DrawShadows for the current view, read later by LoadViewUniforms and DrawItems.
    // With shadows off only shadowsThisView_ is updated and the rest keep their former values.
    Matrix4x4 shadowMatrix_{1.0f};
    bool shadowsThisView_ = false;
    float shadowBias_ = 0.0f;
    float shadowTexel_ = 0.0f;
    float shadowStrength_ = 1.0f;
    // Cached state, to skip repeated calls.
    GLuint currentProgram_ = 0;
    int blend_ = -1;
    int cull_ = -1;
    int depthWrite_ = -1;
};

GlRenderBackend::~GlRenderBackend() {
    // Collecting stops first, since this back end will take no more released ids. The deletes also
    // run after a failed Initialise: GL ignores the name 0, so whatever was never made needs no
    // test.
    GpuResources::SetCollecting(false);
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    for (auto& [id, texture] : textures_) {
        glDeleteTextures(1, &texture.texture);
    }
    auto freeTarget = [](GlTarget& target) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    };
    for (auto& [id, target] : targets_) {
        freeTarget(target);
    }
    freeTarget(screen_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteVertexArrays(1, &emptyVao_);
    for (Program* program : {&lit_, &unlit_, &sky_, &depth_}) {
        glDeleteProgram(program->id);
    }
}

bool GlRenderBackend::Initialise(std::string& error) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // epoxy gives ten times the major version plus the minor: desktop 4.1 reads 41 and passes,
    // desktop 3.2 reads 32 and fails, while ES passes from 30 on.
    if (version < (desktop ? 33 : 30)) {
        error = std::string(desktop ? "OpenGL 3.3" : "OpenGL ES 3.0") +
                " is needed; the context offers " + std::to_string(version / 10) + "." +
                std::to_string(version % 10);
        return false;
    }
    const char* header = desktop ? kDesktopHeader : kEsHeader;
    const struct {
        Program* program;
        const char* vertex;
        const char* fragment;
    } programs[] = {{&lit_, gl::kLitVertex, gl::kLitFragment},
                    {&unlit_, gl::kUnlitVertex, gl::kUnlitFragment},
                    {&sky_, gl::kSkyVertex, gl::kSkyFragment},
                    {&depth_, gl::kDepthVertex, gl::kDepthFragment}};
    for (const auto& entry : programs) {
        entry.program->id = Link(header, entry.vertex, entry.fragment, error);
        if (!entry.program->id) {
            return false;
        }
        entry.program->Locate();
    }
    glGenVertexArrays(1, &emptyVao_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise in our left-handed world, and stay so on screen.
    glFrontFace(GL_CW);
    GpuResources::SetCollecting(true);
    return true;
}

// Deletes the GPU copies of objects that have died since the last call. Destructors only report an
// id, so the GL work is done here, at the start of a frame. An object that was never drawn has no
// copy, and its id is passed over.
void GlRenderBackend::FreeReleased() {
    for (std::uint64_t id : GpuResources::TakeReleasedMeshes()) {
        auto found = meshes_.find(id);
        if (found != meshes_.end()) {
            glDeleteVertexArrays(1, &found->second.vao);
            glDeleteBuffers(1, &found->second.vertices);
            glDeleteBuffers(1, &found->second.indices);
            meshes_.erase(found);
        }
    }
    // Images and render textures take their ids from one counter, so an id does not tell the kind
    // and both maps are searched.
    for (std::uint64_t id : GpuResources::TakeReleasedTextures()) {
        auto texture = textures_.find(id);
        if (texture != textures_.end()) {
            glDeleteTextures(1, &texture->second.texture);
            textures_.erase(texture);
        }
        auto target = targets_.find(id);
        if (target != targets_.end()) {
            glDeleteFramebuffers(1, &target->second.framebuffer);
            glDeleteTextures(1, &target->second.color);
            glDeleteRenderbuffers(1, &target->second.depth);
            targets_.erase(target);
        }
    }
}

void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    screenWidth_ = std::max(1, screenWidth);
    screenHeight_ = std::max(1, screenHeight);
    FreeReleased();
    if (options_.offscreen) {
        EnsureScreenTarget();
    }
}

// Makes or resizes the framebuffer that takes the window's place when offscreen is on. The GL
// names are made once and only the storage behind them is replaced when the size changes.
void GlRenderBackend::EnsureScreenTarget() {
    if (screen_.framebuffer && screen_.width == screenWidth_ && screen_.height == screenHeight_) {
        return;
    }
    if (!screen_.framebuffer) {
        glGenFramebuffers(1, &screen_.framebuffer);
        glGenTextures(1, &screen_.color);
        glGenRenderbuffers(1, &screen_.depth);
    }
    screen_.width = screenWidth_;
    screen_.height = screenHeight_;
    glBindTexture(GL_TEXTURE_2D, screen_.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screen_.width, screen_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only the one level made here, the texture
    // would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, screen_.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, screen_.width, screen_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen_.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screen_.depth);
}

// Returns the current GPU copy, uploading when the mesh is new or its version has changed. The
// reference stays valid while other meshes are added, since unordered_map does not move its
// elements; only FreeReleased erases them. An upload leaves the mesh's vertex array bound but a
// cache hit binds nothing, so callers bind it themselves.
GlMesh& GlRenderBackend::MeshFor(const Mesh& mesh) {
    GlMesh& gpu = meshes_[mesh.id()];
    if (gpu.vao && gpu.version == mesh.version()) {
        return gpu;
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
        // The bound vertex array records the index buffer and the attribute pointers, so this
        // setup is needed once per mesh. Each pointer also remembers the buffer bound to
        // GL_ARRAY_BUFFER at that moment, which is why the buffers are bound first.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(kPositionSlot);
        glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kNormalSlot);
        glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(kColorSlot);
        glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(kUvSlot);
        glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    } else {
        // Binding the vertex array brings its index buffer back, but GL_ARRAY_BUFFER is not part
        // of that state and has to be bound by hand before glBufferData.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    }
    gpu.version = mesh.version();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors32();
    const auto& uv = mesh.uv();
    const std::size_t n = positions.size();
    scratch_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex& v = scratch_[i];
        std::memcpy(v.position, &positions[i], sizeof(v.position));
        // An optional stream counts only when it has one entry per vertex. With 4 vertices and 3
        // normals, all 4 vertices get Up; colours fall back to white and uv to 0 in the same way,
        // so each attribute has a value.
        const Vector3 normal = normals.size() == n ? normals[i] : Vec3::Up;
        std::memcpy(v.normal, &normal, sizeof(v.normal));
        const Color32 c = colors.size() == n ? colors[i] : Color32{255, 255, 255, 255};
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
        const Vector2 t = uv.size() == n ? uv[i] : Vector2{0.0f};
        v.uv[0] = t.x;
        v.uv[1] = t.y;
    }
    const GLenum usage = mesh.isDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex)), scratch_.data(),
                 usage);
    std::vector<std::uint32_t>& all = indexScratch_;
    all.clear();
    gpu.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& indices = mesh.GetTriangles(s);
        // The offset is the number of indices before this submesh. Submeshes of 6 and 12 indices
        // give (0, 6) and (6, 12), and the second is drawn from byte 6 * 4 = 24. The indices go in
        // unchanged because the submeshes share one vertex buffer.
        gpu.submeshes.emplace_back(all.size(), static_cast<GLsizei>(indices.size()));
        all.insert(all.end(), indices.begin(), indices.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(), usage);
    return gpu;
}

// Returns the framebuffer of a render texture, giving it new storage when the version has changed.
// New storage has undefined content, so after a size, filter or wrap change the earlier image is
// gone until something is drawn into the texture again.
GlTarget& GlRenderBackend::TargetFor(RenderTexture& texture) {
    GlTarget& target = targets_[texture.id()];
    if (target.framebuffer && target.version == texture.version()) {
        return target;
    }
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.color);
    }
    target.version = texture.version();
    target.width = texture.width();
    target.height = texture.height();
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (texture.depth() > 0) {
        if (!target.depth) {
            glGenRenderbuffers(1, &target.depth);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        // Depths of 1 to 16 get a 16-bit buffer and anything above gets 24 bits, so 32 also ends
        // up as 24.
        const GLenum format = texture.depth() <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
        glRenderbufferStorage(GL_RENDERBUFFER, format, target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depth);
    }
    return target;
}

// Returns the GL name to sample: white for null, the colour attachment for a render texture, else
// the uploaded image. An upload binds to whichever unit is active and a cache hit binds nothing,
// so select the unit before the call and bind the returned name after it.
GLuint GlRenderBackend::TextureFor(Texture* texture) {
    if (!texture) {
        texture = Texture2D::whiteTexture().get();
    }
    if (auto* renderTexture = dynamic_cast<RenderTexture*>(texture)) {
        return TargetFor(*renderTexture).color;
    }
    auto* image = static_cast<Texture2D*>(texture);
    GlTexture& gpu = textures_[image->id()];
    if (gpu.texture && gpu.version == image->version()) {
        return gpu.texture;
    }
    if (!gpu.texture) {
        glGenTextures(1, &gpu.texture);
    }
    gpu.version = image->version();
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->GetPixels32().data());
    // Point sampling reads the full-size level alone, so it needs no mipmaps. A switch to or from
    // Point bumps the version, so the image is uploaded again and this choice is made anew. The
    // mipmap filters below are used only when the levels exist; without them the texture would be
    // incomplete.
    const bool mips = image->mipChain() && image->filterMode() != FilterMode::Point;
    if (mips) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    if (image->filterMode() == FilterMode::Point) {
        minFilter = magFilter = GL_NEAREST;
    } else if (mips) {
        minFilter = image->filterMode() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                                 : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    const GLint wrap = image->wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.texture;
}

void GlRenderBackend::EnsureShadowMap(int resolution) {
    if (shadowTexture_ && shadowResolution_ == resolution) {
        return;
    }
    if (!shadowTexture_) {
        glGenTextures(1, &shadowTexture_);
        glGenFramebuffers(1, &shadowFramebuffer_);
    }
    shadowResolution_ = resolution;
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now compares instead of reading a depth: the result is 1 where the reference is at
    // or below the stored depth, meaning lit, and 0 behind it. With linear filtering GL may blend
    // neighbouring results, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, so drawing and reading colour are turned off; desktop GL may
    // otherwise count the framebuffer as incomplete. Both settings belong to this framebuffer and
    // do not touch the others.
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
}

// Locate selects programs directly, yet currentProgram_ is still 0 then and a linked program never
// has id 0, so the first call here gets through to GL.
void GlRenderBackend::UseProgram(Program& program) {
    if (currentProgram_ != program.id) {
        glUseProgram(program.id);
        currentProgram_ = program.id;
    }
}

void GlRenderBackend::SetBlend(BlendMode mode) {
    const int value = static_cast<int>(mode);
    if (blend_ == value) {
        return;
    }
    blend_ = value;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Colour and alpha need different source factors. Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
        // = 0.75; GL_SRC_ALPHA for both would give 0.25 + 0.25 = 0.5 and make the target more
        // transparent than it should be.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// invert is for views that mirror the world, where clockwise faces turn counter-clockwise on
// screen. The cached value is 0 for off, 1 for normal and 2 for inverted, so a change of invert
// alone also reaches GL; with Off it makes no difference.
void GlRenderBackend::SetCull(CullMode mode, bool invert) {
    const int value = mode == CullMode::Off ? 0 : (invert ? 2 : 1);
    if (cull_ == value) {
        return;
    }
    cull_ = value;
    if (value == 0) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(invert ? GL_CCW : GL_CW);
}

void GlRenderBackend::SetDepthWrite(bool write) {
    const int value = write ? 1 : 0;
    if (depthWrite_ != value) {
        depthWrite_ = value;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

// Picks the view's render texture, else the offscreen screen, else the window's framebuffer 0. It
// has to follow DrawShadows, which leaves the shadow map's framebuffer and viewport set.
void GlRenderBackend::BindTarget(const RenderView& view) {
    GLuint framebuffer = 0;
    if (view.target) {
        framebuffer = TargetFor(*view.target).framebuffer;
    } else if (options_.offscreen) {
        framebuffer = screen_.framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
}

void GlRenderBackend::Clear(const RenderView& view) {
    GLbitfield mask = 0;
    Color color = view.backgroundColor;
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            if (view.lighting.fog) {
                // The fog colour stays visible where DrawSky draws nothing, for instance when the
                // view has no skybox material.
                color = view.lighting.fogColor;
            }
            break;
        case CameraClearFlags::SolidColor:
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            return;
    }
    // glClear ignores the viewport and obeys only the scissor. For a view 400 wide at x 400 on a
    // target 800 wide, the scissor keeps what another view may have drawn in the left half.
    const bool partial = view.viewportX != 0 || view.viewportY != 0 ||
                         view.viewportWidth != view.targetWidth ||
                         view.viewportHeight != view.targetHeight;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    }
    // glClear touches depth only while depth writes are on, and an earlier draw may have turned
    // them off.
    SetDepthWrite(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(mask);
    if (partial) {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Loads what stays the same for a whole view, once per program and view. The program has to be in
// use already, and DrawShadows must have run, since its results are loaded here for the lit
// program.
void GlRenderBackend::LoadViewUniforms(Program& program, const RenderView& view) {
    if (program.viewStamp == viewStamp_) {
        return;
    }
    program.viewStamp = viewStamp_;
    // Forgetting the material makes the next draw load its values again: they may have changed
    // since the last view, and an equal pointer would not show it.
    program.material = nullptr;
    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    const LightingData& lighting = view.lighting;
    glUniform1i(program.fogMode, lighting.fog ? static_cast<int>(lighting.fogMode) : 0);
    glUniform3f(program.fogParams, lighting.fogStart, lighting.fogEnd, lighting.fogDensity);
    SetColor3(program.fogColor, lighting.fogColor);
    glUniform4f(program.viewport, static_cast<float>(view.viewportX),
                static_cast<float>(view.viewportY), static_cast<float>(view.viewportWidth),
                static_cast<float>(view.viewportHeight));
    if (&program != &lit_) {
        return;
    }
    glUniform3fv(program.sunDirection, 1, glm::value_ptr(lighting.sunDirection));
    SetColor3(program.sunColor, lighting.hasSun ? lighting.sunColor : Color::black);
    SetColor3(program.ambientSky, lighting.ambientSky);
    SetColor3(program.ambientGround, lighting.ambientGround);
    // At most four lights are sent, so of six only the first four in the list count. Unused
    // entries go up as zeros beside the real count.
    const int points = static_cast<int>(std::min<std::size_t>(lighting.pointLights.size(), 4));
    glUniform1i(program.pointCount, points);
    std::array<float, 16> positions{};
    std::array<float, 12> colors{};
    for (int i = 0; i < points; ++i) {
        const PointLightData& light = lighting.pointLights[static_cast<std::size_t>(i)];
        positions[i * 4 + 0] = light.position.x;
        positions[i * 4 + 1] = light.position.y;
        positions[i * 4 + 2] = light.position.z;
        positions[i * 4 + 3] = std::max(light.range, 1e-3f);
        colors[i * 3 + 0] = light.color.r;
        colors[i * 3 + 1] = light.color.g;
        colors[i * 3 + 2] = light.color.b;
    }
    glUniform4fv(program.pointLights, 4, positions.data());
    glUniform3fv(program.pointColors, 4, colors.data());
    glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    glUniform1f(program.shadowStrength, shadowStrength_);
    glUniform1f(program.shadowTexel, shadowTexel_);
    glUniform1f(program.shadowBias, shadowBias_);
}

void GlRenderBackend::DrawShadows(const RenderView& view, RenderStats& stats) {
    shadowsThisView_ = view.shadows.enabled;
    if (!shadowsThisView_) {
        return;
    }
    const ShadowData& shadows = view.shadows;
    EnsureShadowMap(shadows.resolution);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, shadowResolution_, shadowResolution_);
    SetDepthWrite(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    SetBlend(BlendMode::Opaque);
    // Both faces: the light's matrix mirrors the world, and thin parts need both sides.
    SetCull(CullMode::Off, false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, by slope and by a constant, which keeps lit
    // surfaces from shadowing themselves. It is switched off after the loop, or it would carry
    // over to the normal draws.
    glPolygonOffset(1.5f, 2.0f);
    UseProgram(depth_);
    glUniformMatrix4fv(depth_.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(shadows.lightViewProjection));
    for (const DrawItem& item : shadows.casters) {
        GlMesh& mesh = MeshFor(*item.mesh);
        const auto& [offset, count] = mesh.submeshes[static_cast<std::size_t>(item.submesh)];
        glUniformMatrix4fv(depth_.model, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        ++stats.shadowDrawCalls;
        stats.triangles += count / 3;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth 0..1 and xy 0..1 from clip space.
    const Matrix4x4 bias{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1.0f};
    // bias is written column by column, so its last four numbers are the shift: a clip x of -1
    // becomes -0.5 + 0.5 = 0, and 1 becomes 1.
    shadowMatrix_ = bias * shadows.lightViewProjection;
    shadowTexel_ = 1.0f / static_cast<float>(shadowResolution_);
    // Turns a distance into a share of the light's depth range, using at least one texel's size. A
    // bias of 0.05 with texels of 0.1 and a range of 200 gives 0.1 / 200 = 0.0005.
    shadowBias_ = std::max(shadows.bias, shadows.texelSize) / std::max(shadows.depthRange, 1e-3f);
    shadowStrength_ = shadows.strength;
}

// Draws in the order given, which blended items depend on, and sets the state anew for each item.
// Sky materials are skipped here because DrawSky has its own program and uniforms for them.
void GlRenderBackend::DrawItems(const RenderView& view, const std::vector<DrawItem>& items,
                                RenderStats& stats) {
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        const Shader& shader = material.shader();
        if (shader.program() == ShaderProgram::Skybox) {
            continue;
        }
        Program& program = shader.program() == ShaderProgram::Lit ? lit_ : unlit_;
        UseProgram(program);
        LoadViewUniforms(program, view);
        SetBlend(shader.blend());
        SetCull(shader.cull(), view.invertCulling);
        SetDepthWrite(shader.zWrite());
        if (shader.depthOffset()) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative values pull the surface towards the viewer, so that one lying flat on
            // another wins the depth test. The shadow pass uses other values, so each sets its
            // own.
            glPolygonOffset(-1.0f, -2.0f);
        }
        const ShaderProperties* overrides = item.overrides;
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
        const bool lit = &program == &lit_;
        if (lit) {
            // Normals need the inverse transpose to stay perpendicular under uneven scale: with a
            // scale of (2, 1, 1) the normal's x is halved, not doubled.
            const glm::mat3 normalMatrix =
                glm::transpose(glm::inverse(glm::mat3(item.localToWorld)));
            glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        const int receive = shadowsThisView_ && item.receiveShadows ? 1 : 0;
        const bool sameValues = program.material == &material && program.overrides == overrides &&
                                (!lit || program.receiveShadows == receive);
        if (!sameValues) {
            program.material = &material;
            program.overrides = overrides;
            program.receiveShadows = receive;
            SetColor4(program.color, ColorOf(material, overrides, ShaderID::Color()));
            SetColor4(program.emission, ColorOf(material, overrides, ShaderID::EmissionColor()));
            glUniform4fv(program.mainTexST, 1,
                         glm::value_ptr(VectorOf(material, overrides, ShaderID::MainTexST())));
            glUniform1i(program.fogMode, view.lighting.fog && shader.fog()
                                             ? static_cast<int>(view.lighting.fogMode)
                                             : 0);
            // Unit 0 is selected before TextureFor runs, because an upload binds the image to the
            // active unit, and the lit branch below may have left unit 1 active on an earlier
            // draw.
            glActiveTexture(GL_TEXTURE0);
            const bool screenSpace = shader.screenSpaceTexture();
            glUniform1i(program.screenSpace, screenSpace ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D,
                          TextureFor(TextureOf(
                              material, overrides,
                              screenSpace ? ShaderID::ReflectionTex() : ShaderID::MainTex())));
            if (lit) {
                SetColor4(program.secondaryColor,
                          ColorOf(material, overrides, ShaderID::SecondaryColor()));
                glUniform1f(program.glossiness,
                            FloatOf(material, overrides, ShaderID::Glossiness()));
                glUniform1i(program.shadowsOn, receive);
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, shadowTexture_);
            }
        }
        GlMesh& mesh = MeshFor(*item.mesh);
        const auto& [offset, count] = mesh.submeshes[static_cast<std::size_t>(item.submesh)];
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += count / 3;
        if (shader.depthOffset()) {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }
}

void GlRenderBackend::DrawSky(const RenderView& view, RenderStats& stats) {
    if (view.clearFlags != CameraClearFlags::Skybox || !view.skybox ||
        view.skybox->shader().program() != ShaderProgram::Skybox) {
        return;
    }
    const Material& sky = *view.skybox;
    UseProgram(sky_);
    SetBlend(BlendMode::Opaque);
    SetCull(CullMode::Off, false);
    SetDepthWrite(false);
    // Only the rays matter here. A mirror's oblique near plane tilts the depth row, and then
    // the points at depths -1 and 1 of a pixel need not both lie ahead of the eye: a plain
    // depth row keeps every ray pointing the way it looks.
    Matrix4x4 projection = view.projection;
    // Replaces the z row only, so pixel directions do not change. In a perspective view with w =
    // -z, a point at distance d gets depth 3 - 4 / d: depth -1 lies at d = 1 and depth 1 at d = 2,
    // both ahead of the eye.
    projection[0][2] = 0.0f;
    projection[1][2] = 0.0f;
    projection[2][2] = -3.0f;
    projection[3][2] = -4.0f;
    const Matrix4x4 inverse = glm::inverse(projection * view.worldToCamera);
    glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    SetColor3(sky_.topColor, sky.GetColor(ShaderID::TopColor()));
    SetColor3(sky_.horizonColor, sky.GetColor(ShaderID::HorizonColor()));
    SetColor3(sky_.bottomColor, sky.GetColor(ShaderID::BottomColor()));
    glUniform1f(sky_.exponent, std::max(sky.GetFloat(ShaderID::Exponent()), 0.01f));
    glUniform1f(sky_.sunSize, view.lighting.hasSun ? sky.GetFloat(ShaderID::SunSize()) : 0.0f);
    glUniform3fv(sky_.sunDirection, 1, glm::value_ptr(view.lighting.sunDirection));
    SetColor3(sky_.sunColor, view.lighting.hasSun ? view.lighting.sunColor : Color::black);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

// Draws one view. Shadows come first because they switch the framebuffer and the lit items sample
// them; transparent items come last so that they blend over both the opaque ones and the sky.
void GlRenderBackend::Render(const RenderView& view, RenderStats& stats) {
    ++viewStamp_;
    DrawShadows(view, stats);
    BindTarget(view);
    Clear(view);
    DrawItems(view, view.opaque, stats);
    DrawSky(view, stats);
    DrawItems(view, view.transparent, stats);
    // The last item may have left depth writes off, so they are put back. Unbinding the vertex
    // array keeps a later index buffer bind from altering the last mesh's array.
    SetDepthWrite(true);
    glBindVertexArray(0);
}

// Reads the screen at the size BeginFrame was given, rows from the bottom up as Texture2D stores
// them. For a window, call it after the views are drawn and before the buffers are swapped, since
// a swap leaves the back buffer undefined.
bool GlRenderBackend::ReadScreenPixels(std::vector<Color32>& pixels, int& width, int& height) {
    width = screenWidth_;
    height = screenHeight_;
    pixels.resize(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_FRAMEBUFFER, options_.offscreen ? screen_.framebuffer : 0);
    if (!options_.offscreen) {
        glReadBuffer(GL_BACK);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

// Needs a current GL context. On failure it logs the reason, copies it to error unless that is
// null, and returns null; the half-built back end is freed on the way out.
std::unique_ptr<RenderBackend> CreateGlRenderBackend(const GlBackendOptions& options,
                                                     std::string* error) {
    auto backend = std::make_unique<GlRenderBackend>(options);
    std::string reason;
    if (!backend->Initialise(reason)) {
        Log::Error("OpenGL back end: " + reason);
        if (error) {
            *error = reason;
        }
        return nullptr;
    }
    return backend;
}

}  // namespace engine
