# The authorship note's check, one case per run:
#   cmake -DCASE=<case> -DSOURCE_DIR=<top of the sources> -DSCRATCH_DIR=<folder> -P tst_authorship.cmake
# Each case checks its note in a cmake process of its own, as configuring does, and expects
# it accepted or refused with its message. The last case configures the whole project.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/authorship.cmake)

if(DEFINED NOTE)
    check_authorship_note(TEST_AUTHORSHIP_NOTE "${NOTE}")
    return()
endif()

string(ASCII 10 line_feed)
string(ASCII 13 carriage_return)
# "Автор" in code page 1251, and its first letter in UTF-8 without its second byte.
string(ASCII 192 226 242 238 240 cp1251_author)
string(ASCII 208 a_without_second_byte)

set(refused TRUE)
if(CASE STREQUAL "valid_note")
    set(note "Автор: Анна Петрова, 11 «Б» класс, школа № 5 — 01.09.2027 ©")
    set(refused FALSE)
elseif(CASE STREQUAL "empty")
    set(note "")
    set(expected "TEST_AUTHORSHIP_NOTE is empty")
elseif(CASE STREQUAL "blanks_only")
    set(note "   ")
    set(expected "TEST_AUTHORSHIP_NOTE is empty")
elseif(CASE STREQUAL "line_break")
    set(note "Автор: Анна Петрова,${carriage_return}${line_feed}11 «Б» класс")
    set(expected "TEST_AUTHORSHIP_NOTE holds a line break")
elseif(CASE STREQUAL "code_page_1251_bytes")
    set(note "${cp1251_author}: Anna")
    set(expected "TEST_AUTHORSHIP_NOTE is not valid UTF-8 (byte 1)")
elseif(CASE STREQUAL "cut_inside_a_character")
    set(note "Автор: ${a_without_second_byte}")
    set(expected "TEST_AUTHORSHIP_NOTE is not valid UTF-8 (it ends inside a character)")
elseif(CASE STREQUAL "emoji")
    set(note "Автор: Анна 😀")
    set(expected "TEST_AUTHORSHIP_NOTE holds the character U+1F600, which code page 1251 lacks")
elseif(CASE STREQUAL "outside_code_page_1251")
    set(note "Autor: Łukasz")
    set(expected "TEST_AUTHORSHIP_NOTE holds the character U+141, which code page 1251 lacks")
elseif(CASE STREQUAL "project_refuses_a_line_break")
    set(note "Автор:${line_feed}Анна")
    set(expected "SELFESTEEM_AUTHORSHIP_NOTE holds a line break")
else()
    message(FATAL_ERROR "no such case: ${CASE}")
endif()

if(CASE MATCHES "^project_")
    file(REMOVE_RECURSE "${SCRATCH_DIR}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH_DIR} -DBUILD_TESTING=OFF
            "-DSELFESTEEM_AUTHORSHIP_NOTE=${note}"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    file(REMOVE_RECURSE "${SCRATCH_DIR}")
else()
    execute_process(COMMAND ${CMAKE_COMMAND} "-DNOTE=${note}" -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
endif()

# CMake wraps long messages over several indented lines.
string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
if(NOT refused)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the note was refused: ${errors}")
    endif()
elseif(status EQUAL 0)
    message(FATAL_ERROR "the note was accepted")
else()
    string(FIND "${errors}" "${expected}" found)
    if(found LESS 0)
        message(FATAL_ERROR "refused without saying \"${expected}\": ${errors}")
    endif()
endif()
