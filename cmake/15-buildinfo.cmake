# The resource "BuildInfo" the settings popup shows: the project's version, whether this is a
# release build, and the configure time (SOURCE_DATE_EPOCH, when set, makes it reproducible).
string(TIMESTAMP BRICKFALL_BUILD_TIME "%Y%m%d%H%M" UTC)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(BRICKFALL_IS_RELEASE true)
else()
    set(BRICKFALL_IS_RELEASE false)
endif()
file(WRITE ${BRICKFALL_RES_DIR}/BuildInfo.json
    "{\"versionCode\": \"${PROJECT_VERSION}\", \"isRelease\": ${BRICKFALL_IS_RELEASE}, \"buildTime\": \"${BRICKFALL_BUILD_TIME}\"}\n")
