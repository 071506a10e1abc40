; aqua palette: sea-water cyans and teal lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$786E00
Color_Deg_Metka=$786E00
Color_Planets_Metka_Chart1=$808000
Color_Planets_Metka_Chart2=$A00000
Color_ZodiacColor1=$EEEEAA
Color_ZodiacColor2=$F0F5C8
Color_ZodiacColor3=$FAFAE1
Color_ZodiacColor4=$E6E18C
Color_Card_Cusp_Chart1=$A05000
Color_Second_Wheel_Filler=$FCFCEB
