# Dear ImGui from Debian's libimgui-dev (the library, its headers, and stb which it is built against).
# Its SDL_Renderer back end ships only as source among the package's examples; the host compiles it.
find_library(QB_IMGUI_LIBRARY imgui REQUIRED)
find_library(QB_STB_LIBRARY stb REQUIRED)
find_path(QB_IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_file(QB_IMGUI_SDLRENDERER_SOURCE imgui_impl_sdlrenderer.cpp
          PATHS /usr/share/doc/libimgui-dev/examples/backends REQUIRED NO_DEFAULT_PATH)
if(NOT TARGET qb_imgui)
  add_library(qb_imgui INTERFACE)
  target_include_directories(qb_imgui SYSTEM INTERFACE "${QB_IMGUI_INCLUDE_DIR}" "${QB_IMGUI_INCLUDE_DIR}/backends")
  target_link_libraries(qb_imgui INTERFACE "${QB_IMGUI_LIBRARY}" "${QB_STB_LIBRARY}")
endif()
