# The functions with which each program's folder declares its program, its setting and its
# tests. Included once, at the top, before any folder is added.

include(${CMAKE_CURRENT_LIST_DIR}/authorship.cmake)

# Makes the one-line authorship note of a program a build setting, <PROGRAM>_AUTHORSHIP_NOTE,
# and gives `target` the header authorship.h that holds it as <program>::AuthorshipNote.
# The value becomes a C++ string literal, so it is checked (see authorship.cmake) and
# escaped.
function(add_authorship_note target program default)
    string(TOUPPER ${program} setting)
    set(setting ${setting}_AUTHORSHIP_NOTE)
    set(${setting} "${default}" CACHE STRING "The one-line authorship note of ${program}")
    check_authorship_note(${setting} "${${setting}}")
    set(AUTHORSHIP_NAMESPACE ${program})
    string(REPLACE "\\" "\\\\" AUTHORSHIP_NOTE_LITERAL "${${setting}}")
    string(REPLACE "\"" "\\\"" AUTHORSHIP_NOTE_LITERAL "${AUTHORSHIP_NOTE_LITERAL}")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/authorship.h.in
        ${CMAKE_CURRENT_BINARY_DIR}/authorship.h @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/authorship.h)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# Declares the questionnaire of the current folder, named `program` as its folder and its
# executable are, from the files every program folder holds:
#   scoring.h, scoring.cpp     its items, key, bands and texts, without Qt: <program>_scoring
#   Unit1.*, Unit2.*           its questionnaire and results windows: <program>_windows
#   main.cpp, icon.svg         the executable, and its icon on its windows and in the menu
#   description.h, .cpp        the program as the tests and the benchmark know it, apart from
#                              its code: <program>_description
#   tst_scoring.cpp, tst_windows.cpp   its own tests; its random exercise needs no file
# and registers its tests, its random exercise among them. What the end-to-end tests check
# on the accessibility bus is stated here, apart from the code: ITEMS, the number of items,
# and RESULTS_NAME, the results window's name for assistive technology. AUTHORSHIP_NOTE is
# the default of the program's one setting (add_authorship_note). A TEST_ONLY program is
# never installed or packaged; the tests run on it as on the others. The rest describes the
# program to the desktop and the package: NAME, SUMMARY and DESCRIPTION in English, the _RU
# ones their Russian translations, KEYWORDS lists (install_questionnaire).
#   add_questionnaire(program AUTHORSHIP_NOTE note ITEMS n RESULTS_NAME name [TEST_ONLY]
#       NAME ... NAME_RU ... SUMMARY ... SUMMARY_RU ... DESCRIPTION ... DESCRIPTION_RU ...
#       KEYWORDS ... KEYWORDS_RU ...)
function(add_questionnaire program)
    set(desktop NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "TEST_ONLY"
        "AUTHORSHIP_NOTE;ITEMS;RESULTS_NAME;${desktop}" "KEYWORDS;KEYWORDS_RU")
    foreach(required AUTHORSHIP_NOTE ITEMS RESULTS_NAME)
        if(NOT DEFINED ARG_${required})
            message(FATAL_ERROR "add_questionnaire(${program}): ${required} is missing")
        endif()
    endforeach()

    add_library(${program}_scoring STATIC scoring.cpp scoring.h)
    target_include_directories(${program}_scoring PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${program}_scoring PUBLIC questionnaire_scoring)

    add_library(${program}_windows STATIC Unit1.cpp Unit1.h Unit2.cpp Unit2.h)
    add_authorship_note(${program}_windows ${program} "${ARG_AUTHORSHIP_NOTE}")
    target_link_libraries(${program}_windows PUBLIC ${program}_scoring questionnaire_windowlayer)

    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${program}_windows)
    add_questionnaire_icon(${program} ${CMAKE_CURRENT_SOURCE_DIR}/icon.svg)

    add_library(${program}_description STATIC description.cpp description.h)
    target_link_libraries(${program}_description
        PUBLIC questionnaire_description PRIVATE ${program}_windows)

    set_property(GLOBAL APPEND PROPERTY QUESTIONNAIRE_TESTED_PROGRAMS ${program})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_FOLDER ${folder})
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_ITEMS ${ARG_ITEMS})
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_RESULTS_NAME "${ARG_RESULTS_NAME}")
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_TEST_ONLY ${ARG_TEST_ONLY})
    if(NOT ARG_TEST_ONLY)
        set(described)
        foreach(text IN LISTS desktop ITEMS KEYWORDS KEYWORDS_RU)
            list(APPEND described ${text} "${ARG_${text}}")
        endforeach()
        install_questionnaire(${program} ${described})
    endif()

    if(BUILD_TESTING)
        add_executable(${program}_tst_scoring tst_scoring.cpp)
        target_link_libraries(${program}_tst_scoring
            PRIVATE ${program}_scoring ${program}_description questionnaire_testsupport)
        add_questionnaire_test(${program}.scoring ${program}_tst_scoring)

        add_executable(${program}_tst_windows tst_windows.cpp)
        target_link_libraries(${program}_tst_windows
            PRIVATE ${program}_windows ${program}_description questionnaire_testsupport)
        add_questionnaire_test(${program}.windows ${program}_tst_windows)
        add_questionnaire_screen_tests(${program}.windows ${program}_tst_windows
            textsScaleWithTheScreen textsFitTheirControls windowFitsTheScreenAndNextCanBeReached)

        set(PROGRAM ${program})
        configure_file(${PROJECT_SOURCE_DIR}/questionnaire/testing/exercise_main.cpp.in
            ${CMAKE_CURRENT_BINARY_DIR}/tst_exercise.cpp @ONLY)
        add_executable(${program}_tst_exercise ${CMAKE_CURRENT_BINARY_DIR}/tst_exercise.cpp)
        target_include_directories(${program}_tst_exercise PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${program}_tst_exercise
            PRIVATE ${program}_description questionnaire_testsupport)
        add_exercise_test(${program}.exercise ${program}_tst_exercise)
    endif()
endfunction()

# Installs `program` as a desktop program whose identifier is ${QUESTIONNAIRE_ID_PREFIX}.<program>:
# its executable, and its desktop entry, icon and AppStream metainfo under that name. The
# programs speak Russian only, so the desktop entry names and describes them in Russian,
# with English as a translation; SUMMARY is its comment. The package's description and the
# program's manual page (packaging/) describe it in the same words.
function(install_questionnaire program)
    cmake_parse_arguments(PARSE_ARGV 1 ARG ""
        "NAME;NAME_RU;SUMMARY;SUMMARY_RU;DESCRIPTION;DESCRIPTION_RU;ITEMS" "KEYWORDS;KEYWORDS_RU")
    set(PROGRAM ${program})
    set(APP_ID ${QUESTIONNAIRE_ID_PREFIX}.${program})
    foreach(text NAME NAME_RU SUMMARY SUMMARY_RU DESCRIPTION DESCRIPTION_RU)
        set(${text} "${ARG_${text}}")
    endforeach()
    list(JOIN ARG_KEYWORDS ";" KEYWORDS)
    list(JOIN ARG_KEYWORDS_RU ";" KEYWORDS_RU)

    set(folder ${PROJECT_SOURCE_DIR}/packaging)
    configure_file(${folder}/questionnaire.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop @ONLY)
    configure_file(${folder}/questionnaire.metainfo.xml.in
        ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)

    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set_property(GLOBAL APPEND PROPERTY QUESTIONNAIRE_INSTALLED_PROGRAMS ${program})
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_SUMMARY "${SUMMARY}")
    set_property(GLOBAL PROPERTY QUESTIONNAIRE_${program}_DESCRIPTION "${DESCRIPTION}")
endfunction()

# The sizes at which Qt draws a scalable icon for a window, which a window manager picks from.
set(QUESTIONNAIRE_ICON_SIZES 16 32 64 128)

# Compiles the icon `svg` into `target` as :/questionnaire/icon-<size>.png, one image for
# each of QUESTIONNAIRE_ICON_SIZES, drawn from the SVG as the target is built; the program
# then reads them with Qt's own PNG decoder, needing neither Qt's SVG support nor any
# image-format plugin to show its icon.
function(add_questionnaire_icon target svg)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon)
    list(TRANSFORM QUESTIONNAIRE_ICON_SIZES REPLACE "^(.+)$" "${folder}/icon-\\1.png" OUTPUT_VARIABLE images)
    add_custom_command(OUTPUT ${images}
        COMMAND questionnaire_render_icon ${svg} ${folder} ${QUESTIONNAIRE_ICON_SIZES}
        DEPENDS questionnaire_render_icon ${svg}
        COMMENT "Drawing the icon of ${target}")
    qt_add_resources(${target} ${target}_icon PREFIX /questionnaire BASE ${folder} FILES ${images})
endfunction()

# Qt wants a private runtime folder and warns on every start without one.
set(QUESTIONNAIRE_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${QUESTIONNAIRE_TEST_RUNTIME_DIR})
file(CHMOD ${QUESTIONNAIRE_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The offscreen screens that the window tests run on.
set(QUESTIONNAIRE_TEST_SCREENS ${PROJECT_SOURCE_DIR}/questionnaire/testing/screens)

# Registers a test executable, with the arguments that follow, with CTest; window tests run
# on Qt's offscreen platform, so no display is needed. The offscreen platform's own screen,
# 800 x 800, is smaller than some windows, so the tests run on one of 1280 x 1024 logical
# pixels at 96 dots per inch.
function(add_questionnaire_test name target)
    add_test(NAME ${name} COMMAND ${target} ${ARGN})
    set_questionnaire_test_screen(${name} offscreen-1280x1024.json)
endfunction()

# Runs the named test functions of a test executable once more on other screens: the
# same at a device-pixel ratio of 2, and a 1920 x 1080 one at 150 %, which leaves 1280 x 720
# logical pixels, less than some windows need. The offscreen platform takes a screen's
# size in logical pixels.
function(add_questionnaire_screen_tests name target)
    add_test(NAME ${name}.2x COMMAND ${target} ${ARGN})
    set_questionnaire_test_screen(${name}.2x offscreen-1280x1024-dpr2.json)
    add_test(NAME ${name}.150 COMMAND ${target} ${ARGN})
    set_questionnaire_test_screen(${name}.150 offscreen-1280x720-dpr1.5.json)
endfunction()

function(set_questionnaire_test_screen name screen)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${QUESTIONNAIRE_TEST_SCREENS}/${screen};XDG_RUNTIME_DIR=${QUESTIONNAIRE_TEST_RUNTIME_DIR}")
endfunction()

# Registers a program's random exercise: the regular suite plays 100 sequences in four
# parts of a few seconds that run side by side (the windows are painted, as on a desktop,
# which takes most of the time); the soak, labelled soak, plays 10,000 in 40 parts of 250,
# each a minute or two even on a loaded machine. The regular run leaves the soak out
# (`ctest -LE soak`); `ctest -L soak` runs it. A sequence takes a fraction of a second, so
# each part's test function may take 6 s a sequence, far more than it needs, before the
# test library's watchdog ends it and says which sequence it was on.
function(add_exercise_test name target)
    foreach(part RANGE 1 4)
        math(EXPR seed "1 + 25 * (${part} - 1)")
        add_exercise_part(${name}.${part} ${target} ${seed} 25)
    endforeach()
    foreach(part RANGE 1 40)
        math(EXPR seed "1000001 + 250 * (${part} - 1)")
        add_exercise_part(${name}.soak.${part} ${target} ${seed} 250)
        set_property(TEST ${name}.soak.${part} APPEND PROPERTY LABELS soak)
    endforeach()
endfunction()

function(add_exercise_part name target seed sequences)
    math(EXPR limit "6 * ${sequences}")
    math(EXPR timeout "${limit} + 120")
    add_questionnaire_test(${name} ${target})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "QUESTIONNAIRE_EXERCISE_SEQUENCES=${sequences};QUESTIONNAIRE_EXERCISE_SEED=${seed};QTEST_FUNCTION_TIMEOUT=${limit}000")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()
